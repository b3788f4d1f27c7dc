#include "engine/actions/EaseElasticOut.h"

#include <cmath>

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
  auto* a = new EaseElasticOut();
  a->period_ = period > 0 ? period : 0.3f;
  if (!a->initWithAction(action)) {
    delete a;
    return nullptr;
  }
  a->autorelease();
  return a;
}

float EaseElasticOut::easeCurve(float t) const {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  constexpr float kTwoPi = 6.283185307179586f;
  const float s = period_ / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period_) + 1;
}

EaseElasticOut* EaseElasticOut::clone() const {
  EaseElasticOut* a = create(inner_->clone(), period_);
  if (a) a->mirrored_ = mirrored_;
  return a;
}

EaseElasticOut* EaseElasticOut::reverse() const {
  auto* a = new EaseElasticOut();
  a->period_ = period_;
  if (!initReversed(a, *this)) {
    delete a;
    return nullptr;
  }
  a->autorelease();
  return a;
}

}  // namespace engine
