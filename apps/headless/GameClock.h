#pragma once

#include <functional>

namespace headless {

// Advances the game by whole frames of exactly 1/60 s (the Director's fixed tick), so a run is
// reproducible from its seed, and counts the frames this driver ran.
class GameClock {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kTick = 1.0f / kFramesPerSecond;
  // One command may ask for at most an hour of game time: a typo must not hang a script.
  static constexpr long kMaxFrames = 60L * 60 * kFramesPerSecond;

  // Sets the Director's fixed tick.
  GameClock();

  // One full frame each: events, scene change, timers and actions, drawing, pool drain. Every
  // background picture load asked for before a frame is delivered in it.
  void frames(long count);
  // Runs frames until `done()` holds after a frame or `maxFrames` ran; the frames run.
  long runUntil(const std::function<bool()>& done, long maxFrames);
  // Nearest whole number of frames.
  static long framesForSeconds(double seconds);

  long elapsedFrames() const { return elapsed_; }

 private:
  long elapsed_ = 0;
};

}  // namespace headless
