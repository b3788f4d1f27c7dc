/*
 * Bends the progress of an inner action with a decaying sine that swings around 1.
 */
#include "engine/actions/EaseElasticOut.h"

#include <cmath>

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  // A period of zero or less becomes 0.3, because easeCurve() divides by it.
  return wrap(new EaseElasticOut(period > 0 ? period : 0.3f), action, false);
}

float EaseElasticOut::easeCurve(float t) const {
  // With period 0.3 the formula gives about 1.0005 at t = 1, so both ends are pinned.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  constexpr float kTwoPi = 6.283185307179586f;
  const float s = period_ / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period_) + 1;
}

EaseElasticOut* EaseElasticOut::clone() const {
  return wrap(new EaseElasticOut(period_), inner_->clone(), mirrored_);
}

// The reversed inner action along the mirrored curve.
EaseElasticOut* EaseElasticOut::reverse() const {
  return wrap(new EaseElasticOut(period_), inner_->reverse(), !mirrored_);
}

}  // namespace engine
