#include "engine/actions/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  return wrap(new EaseIn(rate > 0 ? rate : 1), action, false);
}

float EaseIn::easeCurve(float t) const {
  return t <= 0 ? 0 : std::pow(t, rate_);
}

EaseIn* EaseIn::clone() const {
  return wrap(new EaseIn(rate_), inner_->clone(), mirrored_);
}

// The reversed inner action along the mirrored curve.
EaseIn* EaseIn::reverse() const {
  return wrap(new EaseIn(rate_), inner_->reverse(), !mirrored_);
}

}  // namespace engine
