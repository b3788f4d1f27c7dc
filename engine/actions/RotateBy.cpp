/*
 * Adds a growing share of a fixed angle to the rotation read at the start. The angle is not
 * wrapped, so 720 makes two full turns.
 */
#include "engine/actions/RotateBy.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
  auto* a = new RotateBy();
  a->initWithDuration(duration, deltaDegrees);
  a->autorelease();
  return a;
}

bool RotateBy::initWithDuration(float duration, float deltaDegrees) {
  delta_ = deltaDegrees;
  return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  // From 30 with a delta of -90, t = 0.5 gives -15.
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const {
  return create(duration_, delta_);
}

RotateBy* RotateBy::reverse() const {
  return create(duration_, -delta_);
}

}  // namespace engine
