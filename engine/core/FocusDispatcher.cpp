#include "engine/core/FocusDispatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/FocusRing.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"

namespace engine {

namespace {

// Buttons whose centres lie this close in height stand in one row of the screen order.
constexpr float kRowTolerance = 24;
// The ring is drawn over everything else its button holds.
constexpr int kRingZ = 100000;

bool shownOnScreen(const Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

ScrollView* scrollViewAbove(Node* node) {
  for (Node* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
    if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
  }
  return nullptr;
}

// On the visible part of the design area, where a finger can reach.
bool onScreen(const Vec2& point) {
  const Director* director = Director::getInstance();
  const Vec2& origin = director->getVisibleOrigin();
  const Size& size = director->getVisibleSize();
  return point.x >= origin.x && point.y >= origin.y && point.x <= origin.x + size.width &&
         point.y <= origin.y + size.height;
}

// In view now: on screen, and inside its scroll view's window when it has one.
bool inView(Focusable& f) {
  if (!onScreen(f.focusPoint())) return false;
  ScrollView* view = scrollViewAbove(f.focusNode());
  if (!view) return true;
  const Vec2 local = view->convertToNodeSpace(f.focusPoint());
  return local.x >= 0 && local.y >= 0 && local.x <= view->getViewSize().width &&
         local.y <= view->getViewSize().height;
}

Rect worldRect(const Focusable& f) {
  return f.focusNode()->nodeToWorldTransform().applyToRect(f.focusRect());
}

// Reading order: rows from the top, left to right within a row.
bool beforeInScreenOrder(const Vec2& a, const Vec2& b) {
  if (std::fabs(a.y - b.y) > kRowTolerance) return a.y > b.y;
  return a.x < b.x;
}

// The point of a rectangle nearest to p.
Vec2 nearestPoint(const Rect& rect, const Vec2& p) {
  return {std::clamp(p.x, rect.getMinX(), rect.getMaxX()), std::clamp(p.y, rect.getMinY(), rect.getMaxY())};
}

}  // namespace

FocusDispatcher::FocusDispatcher(TouchDispatcher& touches) : touches_(touches) {}

FocusDispatcher::~FocusDispatcher() = default;

void FocusDispatcher::reset() {
  if (ring_) ring_->removeFromParent();
  ring_ = nullptr;
  memories_.clear();
  current_ = nullptr;
  currentNode_ = nullptr;
  scope_ = nullptr;
  shown_ = false;
}

std::vector<Focusable*> FocusDispatcher::reachable(Node** blocker) const {
  std::vector<Focusable*> offered, items;
  Node* top = nullptr;
  touches_.visitInOrder([&](TouchDelegate& delegate, bool swallows) {
    delegate.addFocusables(offered);
    if (swallows && delegate.claimsEveryTouch()) {
      top = dynamic_cast<Node*>(&delegate);
      return false;
    }
    return true;
  });
  for (Focusable* f : offered) {
    Node* node = f->focusNode();
    if (!node || !node->isRunning() || !shownOnScreen(node) || !f->canTakeFocus()) continue;
    // Off screen only inside a scroll view, which brings it into view.
    if (!onScreen(f->focusPoint()) && !scrollViewAbove(node)) continue;
    if (std::find(items.begin(), items.end(), f) == items.end()) items.push_back(f);
  }
  if (blocker) *blocker = top;
  return items;
}

Focusable* FocusDispatcher::recall(Node* scope, const std::vector<Focusable*>& items) const {
  for (const Memory& m : memories_) {
    if (m.scope.get() == scope && std::find(items.begin(), items.end(), m.focusable) != items.end())
      return m.focusable;
  }
  return nullptr;
}

void FocusDispatcher::remember(Focusable* focusable) {
  memories_.erase(std::remove_if(memories_.begin(), memories_.end(),
                                 [this](const Memory& m) {
                                   return m.scope.get() == scope_.get() || !m.scope->isRunning();
                                 }),
                  memories_.end());
  if (focusable && scope_) memories_.push_back({scope_, focusable->focusNode(), focusable});
}

void FocusDispatcher::resolve() {
  Node* blocker = nullptr;
  const std::vector<Focusable*> items = reachable(&blocker);
  Node* scope = blocker ? blocker : Director::getInstance()->getRunningScene();
  const bool sameScope = scope == scope_.get();
  const bool stillThere = current_ && std::find(items.begin(), items.end(), current_) != items.end();
  if (stillThere) lastPoint_ = current_->focusPoint();
  if (sameScope && current_) {
    // Still on screen but out of reach for a moment (the field while a crush plays): it keeps
    // the focus.
    const bool busy = !stillThere && currentNode_->isRunning() && shownOnScreen(currentNode_.get());
    if (busy || (stillThere && !provisional_)) return;
  }
  // The button the player chose went (a page turned, a button was hidden): its nearest
  // neighbour takes over.
  const bool lost = sameScope && current_ && !stillThere && !provisional_;
  if (!sameScope) {
    // The dialog that opens takes the focus; the one below keeps its memory of it.
    if (current_ && current_->hasInnerFocus()) current_->focusLeft();
    current_ = nullptr;
    currentNode_ = nullptr;
    scope_ = scope;
  }
  // A focus the player chose comes back; one the screen chose is chosen again until the
  // player moves it, so a dialog sliding in ends on its first button, not on one that arrived
  // earlier.
  Focusable* next = nullptr;
  if (lost) {
    float nearest = std::numeric_limits<float>::max();
    for (Focusable* f : items) {
      const float d = f->focusPoint().distance(lastPoint_);
      if (inView(*f) && d < nearest) {
        nearest = d;
        next = f;
      }
    }
  } else if (!(sameScope && stillThere)) {
    next = recall(scope, items);
  }
  provisional_ = !next;
  if (!next) {
    // The screen's declared first button, else the first in screen order of those in view.
    std::vector<Focusable*> candidates;
    for (Focusable* f : items) {
      if (f->isFocusDefault()) {
        next = f;
        break;
      }
      if (inView(*f)) candidates.push_back(f);
    }
    if (!next && !candidates.empty()) {
      next = *std::min_element(candidates.begin(), candidates.end(), [](Focusable* a, Focusable* b) {
        return beforeInScreenOrder(a->focusPoint(), b->focusPoint());
      });
    }
  }
  const bool keepProvisional = provisional_;
  setCurrent(next, nullptr);
  provisional_ = keepProvisional;
}

void FocusDispatcher::setCurrent(Focusable* next, const Vec2* from) {
  provisional_ = false;
  if (next != current_) {
    Focusable* old = current_;
    const RefPtr<Node> keepOld = currentNode_;
    current_ = next;
    currentNode_ = next ? next->focusNode() : nullptr;
    if (old && old->hasInnerFocus()) old->focusLeft();
    if (next && next->hasInnerFocus()) next->focusEntered(from, shown_);
    remember(next);
    // Only a focus that moves brings its button into view: a map scrolled by the wheel is left
    // where the player put it.
    revealCurrent();
  }
  placeRing();
}

void FocusDispatcher::revealCurrent() {
  if (!current_ || !shown_) return;
  if (ScrollView* view = scrollViewAbove(current_->focusNode())) view->reveal(worldRect(*current_));
}

void FocusDispatcher::placeRing() {
  Node* host = shown_ && current_ && !current_->hasInnerFocus() ? current_->focusNode() : nullptr;
  if (!host) {
    if (ring_ && ring_->getParent()) ring_->removeFromParent();
    return;
  }
  if (!ring_) ring_ = FocusRing::create();
  if (!ring_) return;
  if (ring_->getParent() != host) {
    if (ring_->getParent()) ring_->removeFromParent();
    host->addChild(ring_.get(), kRingZ);
  }
  const Rect rect = current_->focusRect();
  if (!(ring_->getPosition() == rect.origin && ring_->getContentSize() == rect.size)) ring_->surround(rect);
}

void FocusDispatcher::update() {
  if (!shown_) return;
  resolve();
  placeRing();
}

Focusable* FocusDispatcher::focused() {
  resolve();
  return current_;
}

void FocusDispatcher::pointerUsed() {
  if (!shown_) return;
  shown_ = false;
  if (current_ && current_->hasInnerFocus()) current_->setFocusShown(false);
  placeRing();
}

void FocusDispatcher::move(FocusDirection direction) {
  if (!current_) return;
  if (current_->hasInnerFocus() && current_->moveInnerFocus(direction)) return;
  const std::vector<Focusable*> items = reachable();
  const Vec2 from = current_->focusPoint();
  // Along a walk first: up and right to the next, down and left to the previous.
  if (const int at = current_->focusSequence(); at >= 0) {
    const bool forward = direction == FocusDirection::Up || direction == FocusDirection::Right;
    Focusable* step = nullptr;
    for (Focusable* f : items) {
      const int n = f->focusSequence();
      if (n < 0 || n == at || (n > at) != forward) continue;
      if (!step || (forward ? n < step->focusSequence() : n > step->focusSequence())) step = f;
    }
    if (step) {
      setCurrent(step, &from);
      return;
    }
  }
  // Else the nearest in that direction, measured to the nearest point of each button.
  Focusable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Focusable* f : items) {
    if (f == current_ || !inView(*f) || !liesThatWay(from, f->focusPoint(), direction)) continue;
    const float score = distanceThatWay(from, nearestPoint(worldRect(*f), from), direction);
    if (score < bestScore) {
      bestScore = score;
      best = f;
    }
  }
  if (best) setCurrent(best, &from);
}

void FocusDispatcher::tab(Step step) {
  std::vector<Focusable*> items;
  for (Focusable* f : reachable()) {
    if (f == current_ || inView(*f)) items.push_back(f);
  }
  if (items.empty()) return;
  std::stable_sort(items.begin(), items.end(), [](Focusable* a, Focusable* b) {
    return beforeInScreenOrder(a->focusPoint(), b->focusPoint());
  });
  const auto at = std::find(items.begin(), items.end(), current_);
  const long n = static_cast<long>(items.size());
  long index = at == items.end() ? -1 : at - items.begin();
  index = step == Step::Next ? (index + 1) % n : (index <= 0 ? n - 1 : index - 1);
  const Vec2 from = current_ ? current_->focusPoint() : Vec2();
  setCurrent(items[static_cast<std::size_t>(index)], current_ ? &from : nullptr);
}

void FocusDispatcher::press(Focusable* target) {
  if (!target) return;
  // Pressing may close the dialog, or replace the scene, that holds it.
  const RefPtr<Node> keep = target->focusNode();
  target->pressByFocus();
}

void FocusDispatcher::pressShortcut(FocusShortcut shortcut) {
  for (Focusable* f : reachable()) {
    if (f->focusShortcut() == shortcut && inView(*f)) {
      press(f);
      return;
    }
  }
  // A screen without a menu button takes Start as a press of its focus.
  if (shortcut == FocusShortcut::Menu) press(current_);
}

bool FocusDispatcher::handleKey(KeyCode key) {
  enum class Kind { None, Move, Tab, Press, Shortcut } kind = Kind::None;
  FocusDirection direction = FocusDirection::Up;
  Step step = Step::Next;
  FocusShortcut shortcut = FocusShortcut::None;
  switch (key) {
    case KeyCode::Up:
    case KeyCode::PadUp:
      kind = Kind::Move;
      direction = FocusDirection::Up;
      break;
    case KeyCode::Down:
    case KeyCode::PadDown:
      kind = Kind::Move;
      direction = FocusDirection::Down;
      break;
    case KeyCode::Left:
    case KeyCode::PadLeft:
      kind = Kind::Move;
      direction = FocusDirection::Left;
      break;
    case KeyCode::Right:
    case KeyCode::PadRight:
      kind = Kind::Move;
      direction = FocusDirection::Right;
      break;
    case KeyCode::Tab:
    case KeyCode::PadX:
      kind = Kind::Tab;
      break;
    case KeyCode::BackTab:
    case KeyCode::PadY:
      kind = Kind::Tab;
      step = Step::Previous;
      break;
    case KeyCode::Enter:
    case KeyCode::Space:
    case KeyCode::PadA:
      kind = Kind::Press;
      break;
    // Left hand the left props, right hand the right ones; the bumpers the outer ones.
    case KeyCode::Digit1:
    case KeyCode::PadLB:
      kind = Kind::Shortcut;
      shortcut = FocusShortcut::Action1;
      break;
    case KeyCode::Digit2:
    case KeyCode::PadLT:
      kind = Kind::Shortcut;
      shortcut = FocusShortcut::Action2;
      break;
    case KeyCode::Digit3:
    case KeyCode::PadRT:
      kind = Kind::Shortcut;
      shortcut = FocusShortcut::Action3;
      break;
    case KeyCode::Digit4:
    case KeyCode::PadRB:
      kind = Kind::Shortcut;
      shortcut = FocusShortcut::Action4;
      break;
    case KeyCode::PadStart:
      kind = Kind::Shortcut;
      shortcut = FocusShortcut::Menu;
      break;
    default:
      return false;
  }
  const bool wasShown = shown_;
  shown_ = true;
  resolve();
  if (!wasShown && current_ && current_->hasInnerFocus()) current_->setFocusShown(true);
  if (!wasShown && kind != Kind::Shortcut) {
    // The first key after the mouse shows where the focus is, and does nothing else.
    revealCurrent();
    placeRing();
    return true;
  }
  switch (kind) {
    case Kind::Move:
      move(direction);
      break;
    case Kind::Tab:
      tab(step);
      break;
    case Kind::Press:
      press(current_);
      break;
    case Kind::Shortcut:
      pressShortcut(shortcut);
      break;
    case Kind::None:
      break;
  }
  update();
  return true;
}

}  // namespace engine
