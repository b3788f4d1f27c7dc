#pragma once

namespace engine {

// The keys besides the back key that screens may use: the desktop's scrolling keys, the keys
// that move and press the focus, and a game controller's buttons (its east button is the back
// key). New codes go at the end: recorded input names them by number.
enum class KeyCode {
  None,
  PageUp,
  PageDown,
  Home,
  End,
  Up,
  Down,
  Left,
  Right,
  Tab,
  BackTab,  // Shift+Tab
  Enter,
  Space,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  PadA,
  PadX,
  PadY,
  PadStart,
  PadUp,
  PadDown,
  PadLeft,
  PadRight,
  PadLB,
  PadRB,
  PadLT,
  PadRT
};

}  // namespace engine
