#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known duration in seconds: what Sequence, Spawn and Repeat combine.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }

 protected:
  FiniteTimeAction() = default;

  float duration_ = 0;
};

}  // namespace engine
