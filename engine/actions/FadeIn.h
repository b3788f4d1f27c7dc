#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Fades the target from its current opacity to fully opaque; reverses to FadeOut.
class FadeIn : public ActionInterval {
 public:
  static FadeIn* create(float duration);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeIn* clone() const override;
  ActionInterval* reverse() const override;

 private:
  uint8_t start_ = 0;
};

}  // namespace engine
