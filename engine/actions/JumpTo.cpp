/*
 * Moves in a straight line from the position read at the start to a fixed end, lifted by one
 * parabola per jump.
 */
#include "engine/actions/JumpTo.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
  auto* a = new JumpTo();
  a->initWithDuration(duration, position, height, jumps);
  a->autorelease();
  return a;
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
  end_ = position;
  height_ = height;
  jumps_ = std::max(1, jumps);
  return ActionInterval::initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void JumpTo::update(float t) {
  if (!target_) return;
  // From t = 1 on no height is added, so an easing curve that overshoots starts no extra hop.
  const float frac = t >= 1 ? 0 : std::fmod(t * jumps_, 1.0f);
  // With 3 jumps and height 40, t = 0.25 gives frac 0.75 and y = 30.
  const float y = height_ * 4 * frac * (1 - frac);
  target_->setPosition(start_ + (end_ - start_) * t + Vec2(0, y));
}

JumpTo* JumpTo::clone() const {
  return create(duration_, end_, height_, jumps_);
}

}  // namespace engine
