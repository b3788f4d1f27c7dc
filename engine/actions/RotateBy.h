#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Rotates the target by an angle in degrees (clockwise) over the duration.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float deltaDegrees);
  bool initWithDuration(float duration, float deltaDegrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 private:
  float delta_ = 0;
  float start_ = 0;
};

}  // namespace engine
