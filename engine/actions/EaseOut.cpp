/*
 * Shapes an inner action's progress with a root curve: at rate 2, t = 0.25 already gives 0.5.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  // A rate of zero or less becomes 1, which is linear and keeps 1 / rate_ finite.
  return wrap(new EaseOut(rate > 0 ? rate : 1), action, false);
}

float EaseOut::easeCurve(float t) const {
  return t <= 0 ? 0 : std::pow(t, 1 / rate_);
}

EaseOut* EaseOut::clone() const {
  return wrap(new EaseOut(rate_), inner_->clone(), mirrored_);
}

// The reversed inner action along the mirrored curve.
EaseOut* EaseOut::reverse() const {
  return wrap(new EaseOut(rate_), inner_->reverse(), !mirrored_);
}

}  // namespace engine
