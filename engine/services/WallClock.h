#pragma once

#include <cstdint>

namespace engine {

// The wall-clock time the game's debounces read (how long since a button was last pressed),
// in microseconds from an arbitrary start. In a window it is real time (a steady clock, so a
// change of the system clock cannot stop a button). With a fixed frame tick (the headless
// driver, tests) it is stepped instead: the Director advances it by exactly the tick on every
// frame, paused or not, so a script reproduces every debounce. Main thread only.
class WallClock {
 public:
  static int64_t nowMicros();
  static int64_t nowMillis() { return nowMicros() / 1000; }

  // Stepped time starting at `startMicros`; false goes back to real time.
  static void setStepped(bool stepped, int64_t startMicros = 0);
  static bool isStepped();
  // Called by the Director once per frame with the frame's dt; real time ignores it.
  static void advanceFrame(double seconds);
};

}  // namespace engine
