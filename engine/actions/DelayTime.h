#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits for its duration and changes nothing.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float t) override;
  DelayTime* clone() const override;
  DelayTime* reverse() const override;

 private:
};

}  // namespace engine
