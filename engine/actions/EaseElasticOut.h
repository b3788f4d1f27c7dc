#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Overshoots the end and settles on it like a spring; period in seconds of progress (0.3 usual).
class EaseElasticOut : public ActionEase {
 public:
  static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
  EaseElasticOut* clone() const override;
  EaseElasticOut* reverse() const override;
  float getPeriod() const { return period_; }

 protected:
  float easeCurve(float t) const override;

 private:
  explicit EaseElasticOut(float period) : period_(period) {}

  float period_;
};

}  // namespace engine
