#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Rotates the target to an angle in degrees the short way round (no reverse).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool initWithDuration(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo* clone() const override;

 private:
  float end_ = 0;
  float start_ = 0;
  float delta_ = 0;
};

}  // namespace engine
