#include "engine/core/StepClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int StepClock::stepsDue(double nowSeconds) {
  if (!running_) {
    running_ = true;
    last_ = nowSeconds;
    carried_ = 0;
    return 1;
  }
  // A clock that went backwards gives no time, never negative time.
  carried_ += std::max(0.0, nowSeconds - last_);
  last_ = nowSeconds;
  const double step = kStepSeconds;
  int steps = static_cast<int>(std::floor((carried_ + kSnapSeconds) / step));
  if (steps > kMaxStepsPerFrame) {
    steps = kMaxStepsPerFrame;
    // What the cap dropped is gone; only the part of a step is carried.
    carried_ = std::fmod(carried_, step);
    return steps;
  }
  carried_ -= steps * step;
  return steps;
}

}  // namespace engine
