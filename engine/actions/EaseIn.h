#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Eases in: progress t^rate (slow start for rate > 1).
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  EaseIn* clone() const override;
  EaseIn* reverse() const override;
  float getRate() const { return rate_; }

 protected:
  float easeCurve(float t) const override;

 private:
  explicit EaseIn(float rate) : rate_(rate) {}

  float rate_;
};

}  // namespace engine
