#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the target's scale (uniform or per axis) over the duration: a ScaleTo whose end
// is fixed when it starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override;
  // Scales by the inverse factors (a zero factor has no inverse: it reverses to 1).
  ScaleBy* reverse() const override;

 private:
  float byX_ = 1, byY_ = 1;
};

}  // namespace engine
