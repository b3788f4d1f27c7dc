#pragma once

#include "engine/base/Geometry.h"

namespace headless {

class GameClock;

// Puts touches and the back key into the null backend's event queue and runs one frame for
// each, so they reach the touch and keypad dispatchers exactly as the mouse and Escape do.
class InputInjector {
 public:
  enum class Phase { Down, Move, Up };

  explicit InputInjector(GameClock& clock) : clock_(clock) {}

  // A touch at a design point (origin bottom-left, y up).
  void touch(Phase phase, const engine::Vec2& designPoint);
  void backKey();

  // The window pixel (origin top-left, y down) the Director maps to this design point: the
  // inverse of Director::convertToGL.
  static engine::Vec2 windowPixelFor(const engine::Vec2& designPoint);

 private:
  GameClock& clock_;
};

}  // namespace headless
