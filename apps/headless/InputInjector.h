#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/KeyCode.h"

namespace headless {

class GameClock;

// Puts touches, keys and the back key into the null backend's event queue and runs one frame for
// each, so they reach the touch and keypad dispatchers exactly as the mouse and Escape do.
class InputInjector {
 public:
  enum class Phase { Down, Move, Up };

  explicit InputInjector(GameClock& clock) : clock_(clock) {}

  // A touch at a design point (origin bottom-left, y up).
  void touch(Phase phase, const engine::Vec2& designPoint);
  void backKey();
  // A key of the keyboard or a button of a gamepad (the window's controllers send the same).
  void key(engine::KeyCode key);

  // The window pixel (origin top-left, y down) the Director maps to this design point: the
  // inverse of Director::convertToGL.
  static engine::Vec2 windowPixelFor(const engine::Vec2& designPoint);

 private:
  GameClock& clock_;
};

}  // namespace headless
