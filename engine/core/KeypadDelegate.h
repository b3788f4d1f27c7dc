#pragma once

#include "engine/base/KeyCode.h"

namespace engine {

// Receives the back key (Escape on desktop, the back key on phones), and on desktop the
// scrolling keys and the mouse wheel, which have no touch of their own.
class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyPressed(KeyCode /*key*/) {}
  // Notches of the wheel, positive away from the player (scroll up).
  virtual void mouseWheelScrolled(float /*notches*/) {}
};

}  // namespace engine
