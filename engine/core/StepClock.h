#pragma once

namespace engine {

// Turns the time a window's frames take into whole game steps of exactly kStepSeconds: as many
// as the time since the last call holds, at most kMaxStepsPerFrame (a stall slows the game
// rather than making it run a long catch-up), the rest carried to the next call. The game thus
// sees the same steps at 30, 60 or 144 frames a second.
class StepClock {
 public:
  static constexpr float kStepSeconds = 1.0f / 60;
  static constexpr int kMaxStepsPerFrame = 4;
  // A frame this close to a whole number of steps counts as that number: a 60 Hz frame that
  // took 16.5 or 16.8 ms is one step, not a jitter of none and two.
  static constexpr double kSnapSeconds = 0.002;

  // Time starts again: the next call grants one step at once (after an idle wait, a pause or the
  // start, no time passed for the game).
  void restart() { running_ = false; }
  // The steps due at `nowSeconds` (any monotonic clock, in seconds).
  int stepsDue(double nowSeconds);
  // Time carried towards the next step, in seconds (may be a hair below 0 after a snap).
  double carried() const { return carried_; }

 private:
  bool running_ = false;
  double last_ = 0;
  double carried_ = 0;
};

}  // namespace engine
