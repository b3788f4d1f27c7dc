/*
 * Turns the target to a fixed angle through a signed difference worked out at the start, at most
 * half a turn.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* a = new RotateTo();
  a->initWithDuration(duration, degrees);
  a->autorelease();
  return a;
}

bool RotateTo::initWithDuration(float duration, float degrees) {
  end_ = degrees;
  return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Turn the short way: the difference in (-180, 180].
  start_ = std::fmod(target->getRotation(), 360.0f);
  // From 350 to 10 this gives -340, corrected below to 20; the turn ends at 370, the same heading
  // as 10.
  delta_ = std::fmod(end_ - start_, 360.0f);
  if (delta_ > 180) delta_ -= 360;
  if (delta_ <= -180) delta_ += 360;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::clone() const {
  return create(duration_, end_);
}

}  // namespace engine
