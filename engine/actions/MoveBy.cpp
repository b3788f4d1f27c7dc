/*
 * Places the target at its start position plus a share of the delta; the start is read anew on
 * each run, so repeated runs carry it further.
 */
#include "engine/actions/MoveBy.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* a = new MoveBy();
  a->initWithDuration(duration, delta);
  a->autorelease();
  return a;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
  delta_ = delta;
  return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float t) {
  // Set from the start rather than added to the current position, so other moves made meanwhile
  // are overwritten.
  if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::clone() const {
  return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
  return create(duration_, -delta_);
}

}  // namespace engine
