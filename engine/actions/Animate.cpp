/*
 * Turns the progress of an interval action into a frame index and puts that frame on a sprite.
 * Setup takes the duration from the animation, starting clears the last shown index and may keep
 * the sprite's present frame, and each update then touches the sprite only when the index changes.
 * Stopping puts a kept frame back, so without stop() the last animation frame stays on show.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/resources/Animation.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  if (!animation) return nullptr;
  auto* action = new Animate();
  action->initWithAnimation(animation);
  action->autorelease();
  return action;
}

Animate::~Animate() {
  safeRelease(originalFrame_);
  safeRelease(animation_);
}

bool Animate::initWithAnimation(Animation* animation) {
  safeAssign(animation_, animation);
  // A loop count of 0 plays once; update() applies the same minimum, so duration and frame
  // positions agree.
  const float loops = static_cast<float>(std::max(1u, animation->getLoops()));
  return ActionInterval::initWithDuration(animation->getDuration() * loops);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No frame has index -1, so the first update of a run sets its frame even if the last run ended
  // on the same one.
  shownIndex_ = -1;
  auto* sprite = dynamic_cast<Sprite*>(target);
  SpriteFrame* original = sprite && animation_->getRestoreOriginalFrame() ? sprite->displayFrame() : nullptr;
  safeAssign(originalFrame_, original);
}

void Animate::stop() {
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
    if (originalFrame_ && animation_->getRestoreOriginalFrame()) sprite->setDisplayFrame(originalFrame_);
  }
  safeRelease(originalFrame_);
  ActionInterval::stop();
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const std::vector<SpriteFrame*>& frames = animation_->getFrames();
  if (!sprite || frames.empty()) return;
  const unsigned loops = std::max(1u, animation_->getLoops());
  const auto count = static_cast<int>(frames.size());
  // Frame k of a loop shows from k * delay on; the very end still shows the last frame.
  const float position = std::clamp(t, 0.f, 1.f) * static_cast<float>(loops * frames.size());
  // With 4 frames and 2 loops, t = 0.625 gives position 5 and index 1, in the second loop. At t =
  // 1 position 8 would wrap to index 0, hence the next line.
  int index = static_cast<int>(std::floor(position)) % count;
  if (t >= 1.f) index = count - 1;
  if (index == shownIndex_) return;
  shownIndex_ = index;
  sprite->setDisplayFrame(frames[static_cast<size_t>(index)]);
}

Animate* Animate::clone() const {
  // The copy plays the same Animation object, not a duplicate of it.
  return create(animation_);
}

Animate* Animate::reverse() const {
  std::vector<SpriteFrame*> frames(animation_->getFrames().rbegin(), animation_->getFrames().rend());
  Animation* backwards =
      Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(), animation_->getLoops());
  backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(backwards);
}

}  // namespace engine
