#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Fades the target from its current opacity to fully transparent; reverses to FadeIn.
class FadeOut : public ActionInterval {
 public:
  static FadeOut* create(float duration);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeOut* clone() const override;
  ActionInterval* reverse() const override;

 private:
  uint8_t start_ = 255;
};

}  // namespace engine
