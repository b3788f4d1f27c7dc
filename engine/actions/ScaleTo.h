#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target to a scale (uniform or per axis) over the duration (no reverse).
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;

 protected:
  float endX_ = 1, endY_ = 1;
  float startX_ = 1, startY_ = 1;
};

}  // namespace engine
