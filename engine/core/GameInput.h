#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/KeyCode.h"

namespace engine {

// One piece of outside input as the game receives it: what the Director hands to the touch and
// keypad dispatchers and the lifecycle handlers. Points are design points (already mapped from
// the window), so a recorded input means the same on any window size.
struct GameInput {
  enum class Type { TouchDown, TouchMove, TouchUp, BackKey, Key, Wheel, Background, Foreground };
  Type type = Type::TouchDown;
  Vec2 point;                   // touches: design point (origin bottom-left, y up)
  KeyCode key = KeyCode::None;  // Key
  float wheelY = 0;             // Wheel: notches, positive away from the player
};

}  // namespace engine
