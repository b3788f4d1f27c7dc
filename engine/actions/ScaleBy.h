#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Multiplies the target's scale (uniform or per axis) over the duration.
class ScaleBy : public ActionInterval {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleBy* clone() const override;
  // Scales by the inverse factors (a zero factor has no inverse: it reverses to 1).
  ScaleBy* reverse() const override;

 private:
  float byX_ = 1, byY_ = 1;
  float startX_ = 1, startY_ = 1;
};

}  // namespace engine
