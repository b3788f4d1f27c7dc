#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the target's opacity to a value over the duration (no reverse).
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  bool initWithDuration(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;

 private:
  uint8_t end_ = 255;
  uint8_t start_ = 255;
};

}  // namespace engine
