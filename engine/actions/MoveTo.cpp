/*
 * Moves the target in a straight line from where it stands at the start to a fixed end; a second
 * run from there stays put.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* a = new MoveTo();
  a->initWithDuration(duration, position);
  a->autorelease();
  return a;
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
  end_ = position;
  return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float t) {
  // From x = 10 to x = 30, t = 0.25 gives x = 15.
  if (target_) target_->setPosition(start_ + (end_ - start_) * t);
}

MoveTo* MoveTo::clone() const {
  return create(duration_, end_);
}

}  // namespace engine
