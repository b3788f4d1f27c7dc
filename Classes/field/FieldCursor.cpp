/*
 * Lets key focus act as a finger on the field. Arrow moves pick a bead from what targets() lists,
 * and a press sends that bead's world position to the field as a touch. While a chain is drawn,
 * held_ keeps that touch down: moveTo then forwards each change of bead, and endTouch finishes it
 * on the next press or when the focus leaves. Updates run only while the ring is shown; they
 * follow the bead, replace it once it is no longer usable and renew group_, which draw() rings.
 */
#include "Classes/field/FieldCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/rules/BallGroupFinder.h"
#include "Classes/shell/GameConstants.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/FocusRing.h"

namespace {

// The keyboard's touch, apart from the mouse's finger 0.
constexpr int kCursorTouchId = 7;
// The group's rings are lighter than the cursor's own.
constexpr float kGroupStrength = 0.45f;
// Taken off the radius after scaling, so it is in world units, not field points.
constexpr float kGroupInset = 6;

// The props for which a press leaves the touch down instead of lifting it at once.
bool drawsChains(int prop) {
  return prop == kPropMagicFinger || prop == kPropMagicBrush;
}

}  // namespace

// Null without a field. The new cursor is autoreleased, so the caller must add it to a parent to
// keep it.
FieldCursor* FieldCursor::create(BallsContainer* field) {
  auto* cursor = new FieldCursor();
  if (!field || !cursor->init()) {
    delete cursor;
    return nullptr;
  }
  cursor->field_ = field;
  cursor->setContentSize(field->getContentSize());
  cursor->autorelease();
  return cursor;
}

// The body is ahead of the node as the source of truth; its metres become field points through
// kPtmRatio. A ball without a body falls back to its node position.
engine::Vec2 FieldCursor::placeOf(Ball& ball) {
  if (const b2Body* body = ball.getBody()) {
    return {body->GetPosition().x * kPtmRatio, body->GetPosition().y * kPtmRatio};
  }
  return ball.getPosition();
}

engine::Vec2 FieldCursor::worldOf(const engine::Vec2& fieldPoint) const {
  return field_->convertToWorldSpace(fieldPoint);
}

// Removed, crushed and bodyless balls are refused before anything else is asked of them. The
// field's edges count as inside, so a centre at x = 640 still passes.
bool FieldCursor::targetable(Ball* ball) const {
  if (!ball || ball->isRemoved() || ball->isCrushed() || !ball->getBody()) return false;
  const engine::Vec2 p = placeOf(*ball);
  if (p.x < 0 || p.y < 0 || p.x > field::kFieldWidth || p.y > field::kFieldHeight) return false;
  // What a finger can do something with: a bead to link, a reward to set off, and under the
  // Fire Dragon anything it can burn.
  return ball->isEableLink() || ball->isClickCrush() || field_->getUsePropType() == kPropFireDragon;
}

// The result holds plain pointers without references, so use it at once and do not keep it between
// frames.
std::vector<Ball*> FieldCursor::targets() const {
  std::vector<Ball*> out;
  for (const BallRef& ball : field_->ballsInBodyOrder()) {
    if (targetable(ball.get())) out.push_back(ball.get());
  }
  return out;
}

// Null when nothing can be targeted. On equal distances the earlier ball in body order wins,
// because the comparison is strict.
Ball* FieldCursor::nearestTo(const engine::Vec2& fieldPoint) const {
  Ball* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Ball* ball : targets()) {
    const float d = placeOf(*ball).distance(fieldPoint);
    if (d < bestDistance) {
      bestDistance = d;
      best = ball;
    }
  }
  return best;
}

bool FieldCursor::canTakeFocus() const {
  return field_ && field_->isRunning() && field_->isTouchEnabled() && !field_->isGameTouchDisabled() &&
         !targets().empty();
}

engine::Vec2 FieldCursor::focusPoint() const {
  if (ball_) return worldOf(placeOf(*ball_));
  return worldOf(engine::Vec2(field::kFieldWidth / 2, field::kFieldHeight / 2));
}

// Passing null empties the cursor but leaves lastPlace_ alone, so the next search starts where the
// lost bead was.
void FieldCursor::moveTo(Ball* ball) {
  if (ball == ball_.get()) return;
  ball_ = ball;
  if (ball) lastPlace_ = placeOf(*ball);
  framesToGroup_ = 0;
  refreshGroup();
  engine::Director::markDirty();
  // A chain being drawn follows the cursor as it would a finger.
  if (held_ && ball) {
    held_->setLocation(worldOf(lastPlace_));
    field_->onTouchMoved(held_.get());
  }
}

bool FieldCursor::moveInnerFocus(engine::FocusDirection direction) {
  // The bead may have gone since the last frame; the arrow then starts from the nearest usable
  // one.
  if (!ball_ || !targetable(ball_.get())) moveTo(nearestTo(lastPlace_));
  if (!ball_) return true;
  const engine::Vec2 from = placeOf(*ball_);
  Ball* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Ball* ball : targets()) {
    const engine::Vec2 to = placeOf(*ball);
    if (ball == ball_.get() || !engine::liesThatWay(from, to, direction)) continue;
    const float score = engine::distanceThatWay(from, to, direction);
    if (score < bestScore) {
      bestScore = score;
      best = ball;
    }
  }
  // Nothing that way: the cursor stays, and so does the focus (Tab goes to the buttons), so a
  // run of arrows never lands on a button by surprise.
  if (best) moveTo(best);
  return true;
}

void FieldCursor::focusEntered(const engine::Vec2* fromWorld, bool shown) {
  focused_ = true;
  // The starting point is the place the focus came from, else the current bead, else the last
  // place seen. A lastPlace_ of (0, 0) counts as not yet set and gives the middle, (320, 400).
  const engine::Vec2 from = fromWorld ? field_->convertToNodeSpace(*fromWorld)
                            : ball_   ? placeOf(*ball_)
                            : lastPlace_ == engine::Vec2()
                                ? engine::Vec2(field::kFieldWidth / 2, field::kFieldHeight / 2)
                                : lastPlace_;
  if (fromWorld || !ball_ || !targetable(ball_.get())) moveTo(nearestTo(from));
  setFocusShown(shown);
}

void FieldCursor::focusLeft() {
  focused_ = false;
  // A chain half drawn when a dialog comes up is let go, not crushed.
  endTouch(true);
  setFocusShown(false);
}

void FieldCursor::setFocusShown(bool shown) {
  // Asking for the ring without holding the focus has no effect.
  shown = shown && focused_;
  if (shown == shown_) return;
  shown_ = shown;
  if (shown_) {
    // At 0 the countdown drops to -1 on the first update, so the group is looked up at once.
    framesToGroup_ = 0;
    scheduleUpdate();
  } else {
    unscheduleUpdate();
  }
  engine::Director::markDirty();
}

void FieldCursor::endTouch(bool cancelled) {
  if (!held_) return;
  // The local reference keeps the touch alive through the field's handler, and held_ is cleared
  // first so that a call leading back here cannot end it twice.
  const engine::RefPtr<engine::Touch> touch = held_;
  held_ = nullptr;
  if (cancelled) {
    field_->onTouchCancelled(touch.get());
  } else {
    field_->onTouchEnded(touch.get());
  }
}

void FieldCursor::pressByFocus() {
  // Checked before canTakeFocus(), so a chain in progress can be finished even if the field would
  // take no new touch.
  if (held_) {
    endTouch(false);
    return;
  }
  // Only what a finger could do now: no touch while the field takes none (a crush playing, the
  // moves used up).
  if (!canTakeFocus()) return;
  if (!ball_ || !targetable(ball_.get())) moveTo(nearestTo(lastPlace_));
  if (!ball_) return;
  // Holds the cursor through the field's handlers, since its members are still used after they
  // return.
  const engine::RefPtr<FieldCursor> keep(this);
  const engine::RefPtr<engine::Touch> touch = engine::Touch::create(kCursorTouchId, worldOf(placeOf(*ball_)));
  // Read before the touch begins, because handling the touch may change the prop in use.
  const int prop = field_->getUsePropType();
  if (!field_->onTouchBegan(touch.get())) return;
  // An empty selection means no chain was started, so the touch is lifted below like an ordinary
  // press.
  if (drawsChains(prop) && !field_->getSelection().empty()) {
    held_ = touch;
    return;
  }
  field_->onTouchEnded(touch.get());
  refreshGroup();
}

void FieldCursor::refreshGroup() {
  group_.clear();
  // Group rings belong to a plain press on a linkable bead; with a prop in use there are none.
  if (!ball_ || field_->getUsePropType() != kPropNone || !ball_->isEableLink()) return;
  std::vector<Ball*> chosen{ball_.get()}, all;
  for (const BallRef& b : field_->ballsInBodyOrder()) all.push_back(b.get());
  // Grows outward from the cursor's bead, taking in balls that isChains() accepts without a prop.
  BallGroupFinder<Ball*>::grow(
      chosen, {ball_.get()}, all, [](Ball* f, Ball* c) { return f->isChains(c, kPropNone); }, [](Ball*) {});
  if (chosen.size() < 2) return;
  for (Ball* b : chosen) {
    if (b != ball_.get()) group_.emplace_back(b);
  }
}

void FieldCursor::update(float) {
  if (!shown_) return;
  // While a chain is held the cursor stays on its bead, as jumping to another would drag the touch
  // along.
  if (ball_ && !targetable(ball_.get()) && !held_) moveTo(nearestTo(lastPlace_));
  if (ball_) {
    const engine::Vec2 place = placeOf(*ball_);
    if (!(place == lastPlace_)) {
      lastPlace_ = place;
      engine::Director::markDirty();
    }
  }
  // Reset to 6, the countdown reaches 0 on the sixth update, which keeps the search over the balls
  // off the other five.
  if (--framesToGroup_ <= 0) {
    const std::size_t before = group_.size();
    refreshGroup();
    if (group_.size() != before) engine::Director::markDirty();
    framesToGroup_ = kGroupRefreshFrames;
  }
}

void FieldCursor::draw(engine::Backend& backend, const engine::AffineTransform&) {
  if (!shown_ || !ball_) return;
  vertices_.clear();
  indices_.clear();
  const auto ringAround = [&](Ball& ball, float inset, float strength) {
    const engine::Vec2 centre = worldOf(placeOf(ball));
    const engine::Vec2 edge = worldOf(placeOf(ball) + engine::Vec2(1, 0));
    // The world length of one field point gives the scale. A ball 60 wide at scale 1 in a field
    // shown at 1.5 gets r = 45, or 39 with the group inset.
    const float worldScale = centre.distance(edge);
    const float r = ball.getContentSize().width / 2 * std::fabs(ball.getScaleX()) * worldScale - inset;
    if (r <= 0) return;
    const float reach = r + engine::FocusRing::kMargin;
    engine::FocusRing::appendRing(engine::Rect(centre.x - reach, centre.y - reach, 2 * reach, 2 * reach),
                                  reach, strength, vertices_, indices_);
  };
  for (const BallRef& b : group_) {
    // The group can be some frames old, so members crushed since then are skipped.
    if (targetable(b.get())) ringAround(*b, kGroupInset, kGroupStrength);
  }
  ringAround(*ball_, 0, 1);
  if (vertices_.empty()) return;
  backend.drawTriangles(0, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()), engine::BlendMode::Normal);
}

void FieldCursor::onExit() {
  // Unlike focusLeft(), this drops the touch without sending the field a cancel.
  held_ = nullptr;
  unscheduleUpdate();
  engine::Node::onExit();
}
