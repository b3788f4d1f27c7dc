/*
 * Adds a parabolic height to a straight move from the position read at the start, so each hop
 * lands on the straight line.
 */
#include "engine/actions/JumpBy.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  auto* a = new JumpBy();
  a->initWithDuration(duration, delta, height, jumps);
  a->autorelease();
  return a;
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
  delta_ = delta;
  height_ = height;
  jumps_ = std::max(1, jumps);
  return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void JumpBy::update(float t) {
  if (!target_) return;
  // Each hop is a parabola that peaks at `height` halfway through it.
  const float frac = t >= 1 ? 0 : std::fmod(t * jumps_, 1.0f);
  // With 2 jumps, t = 0.25 gives frac 0.5 and the full height; at t = 0.5 frac is back at 0 and
  // the target touches the line.
  const float y = height_ * 4 * frac * (1 - frac);
  target_->setPosition(start_ + delta_ * t + Vec2(0, y));
}

JumpBy* JumpBy::clone() const {
  return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
  // Only the path is negated; the hops keep their direction.
  return create(duration_, -delta_, height_, jumps_);
}

}  // namespace engine
