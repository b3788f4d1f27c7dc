#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Eases out: progress t^(1/rate) (slow end for rate > 1).
class EaseOut : public ActionEase {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* clone() const override;
  EaseOut* reverse() const override;
  float getRate() const { return rate_; }

 protected:
  float easeCurve(float t) const override;

 private:
  explicit EaseOut(float rate) : rate_(rate) {}

  float rate_;
};

}  // namespace engine
