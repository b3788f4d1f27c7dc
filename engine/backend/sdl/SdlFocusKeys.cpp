/*
 * Turns an SDL key press into the engine key that moves or presses the focus. The arrows are
 * looked up first and pass even as auto-repeats; the other keys are looked up after repeats are
 * dropped, so a held Enter presses once. No state is kept between events.
 */
#include "engine/backend/sdl/SdlFocusKeys.h"

namespace engine {

namespace {

KeyCode arrowKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_UP:
      return KeyCode::Up;
    case SDL_SCANCODE_DOWN:
      return KeyCode::Down;
    case SDL_SCANCODE_LEFT:
      return KeyCode::Left;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::Right;
    default:
      return KeyCode::None;
  }
}

KeyCode pressKey(SDL_Scancode code, Uint16 modifiers) {
  switch (code) {
    case SDL_SCANCODE_TAB:
      // KMOD_SHIFT holds the bits of both shift keys, so either one is enough.
      return (modifiers & KMOD_SHIFT) ? KeyCode::BackTab : KeyCode::Tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::Enter;
    case SDL_SCANCODE_SPACE:
      return KeyCode::Space;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1:
      return KeyCode::Digit1;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2:
      return KeyCode::Digit2;
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3:
      return KeyCode::Digit3;
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4:
      return KeyCode::Digit4;
    default:
      return KeyCode::None;
  }
}

}  // namespace

KeyCode focusKeyFor(const SDL_KeyboardEvent& event) {
  const KeyCode arrow = arrowKey(event.keysym.scancode);
  if (arrow != KeyCode::None) return arrow;
  // This has to stay below the arrow test, or a held arrow would move the focus one step and stop.
  if (event.repeat) return KeyCode::None;
  return pressKey(event.keysym.scancode, event.keysym.mod);
}

}  // namespace engine
