/*
 * Checks how the SDL backend turns keyboard and game-controller input into the engine's key codes
 * and events. The keyboard half feeds hand-built key events straight to focusKeyFor, so it needs
 * no window. The pad half attaches a virtual joystick, changes its state, makes SDL poll it and
 * drains the backend to see which events come out. A drain is also the moment at which the backend
 * notices a pad arriving or leaving, so gamepadCount is read after one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlFocusKeys.h"

namespace engine {
namespace {

SDL_KeyboardEvent keyDown(SDL_Scancode code, Uint16 mod = 0, Uint8 repeat = 0) {
  SDL_KeyboardEvent e{};
  e.type = SDL_KEYDOWN;
  e.keysym.scancode = code;
  e.keysym.mod = mod;
  e.repeat = repeat;
  return e;
}

TEST(SdlFocusKeys, MapTheKeysThatMoveAndPressTheFocus) {
  struct Case {
    SDL_Scancode code;
    Uint16 mod;
    Uint8 repeat;
    KeyCode expected;
  };
  // Shift turns Tab into BackTab, and the repeat flag is dropped for Enter but kept for an arrow.
  // The 5 and A rows check that unmapped keys give None rather than a neighbouring code.
  const Case cases[] = {
      {SDL_SCANCODE_UP, 0, 0, KeyCode::Up},        {SDL_SCANCODE_LEFT, 0, 1, KeyCode::Left},  // arrows repeat
      {SDL_SCANCODE_TAB, 0, 0, KeyCode::Tab},      {SDL_SCANCODE_TAB, KMOD_LSHIFT, 0, KeyCode::BackTab},
      {SDL_SCANCODE_RETURN, 0, 0, KeyCode::Enter}, {SDL_SCANCODE_KP_ENTER, 0, 0, KeyCode::Enter},
      {SDL_SCANCODE_RETURN, 0, 1, KeyCode::None},  // a held Enter presses once
      {SDL_SCANCODE_SPACE, 0, 0, KeyCode::Space},  {SDL_SCANCODE_1, 0, 0, KeyCode::Digit1},
      {SDL_SCANCODE_KP_4, 0, 0, KeyCode::Digit4},  {SDL_SCANCODE_5, 0, 0, KeyCode::None},
      {SDL_SCANCODE_A, 0, 0, KeyCode::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(focusKeyFor(keyDown(c.code, c.mod, c.repeat)), c.expected) << SDL_GetScancodeName(c.code);
  }
}

// Every event the backend makes of what is queued now.
std::vector<BackendEvent> drain(SdlBackend& backend) {
  std::vector<BackendEvent> out;
  BackendEvent e;
  while (backend.pollEvent(e)) out.push_back(e);
  return out;
}

// A pad SDL makes up itself: plugged in, pressed and pulled out while the game runs, through
// the same game-controller layer a real one goes through.
TEST(SdlGameControllers, AVirtualPadIsOpenedOnArrivalPressesAndIsClosedOnRemoval) {
  SdlBackendOptions options;
  options.offscreen = true;
  options.width = 64;
  options.height = 96;
  options.gamepads = true;
  auto backend = SdlBackend::create(options);
  ASSERT_TRUE(backend);
  // Clears whatever start-up queued, so that later drains hold just what the test caused.
  drain(*backend);
  EXPECT_EQ(backend->gamepadCount(), 0);

  SDL_VirtualJoystickDesc desc{};
  // SDL checks the version field and refuses a description that lacks it.
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Starveil test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(index)) << "SDL gives a virtual pad a mapping";
  // The virtual button and axis setters need an open joystick, so the test holds a handle of its
  // own beside the backend's.
  SDL_Joystick* joystick = SDL_JoystickOpen(index);
  ASSERT_NE(joystick, nullptr);
  drain(*backend);
  EXPECT_EQ(backend->gamepadCount(), 1);

  // Presses arrive as SDL polls the pad.
  const auto after = [&](auto&& change) {
    // The setters just store the new state; SDL_JoystickUpdate makes SDL compare it and queue
    // events, without which the drain could come back empty.
    change();
    SDL_JoystickUpdate();
    return drain(*backend);
  };
  auto events = after([&] { SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1); });
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, BackendEvent::Type::Key);
  EXPECT_EQ(events[0].key, KeyCode::PadA);
  // Letting go of the button makes no event.
  EXPECT_TRUE(after([&] { SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0); }).empty());
  // B is reported as the event type BackKey, not as a Key with a pad code.
  events = after([&] { SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1); });
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, BackendEvent::Type::BackKey);
  events = after([&] { SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1); });
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, KeyCode::PadLB);

  // The stick and a trigger press once past half way, and again only after coming back.
  events = after([&] { SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -30000); });
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, KeyCode::PadUp);
  // 12000 of 32768 is about 37 %, below half way, so coming back this far is silent, and so is
  // reaching the centre.
  EXPECT_TRUE(
      after([&] { SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -12000); }).empty());
  EXPECT_TRUE(after([&] { SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0); }).empty());
  events = after([&] { SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -30000); });
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, KeyCode::PadUp);
  // The stick, B and the left shoulder are still held here, so a single event also shows that held
  // inputs are not sent again.
  events = after([&] { SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767); });
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, KeyCode::PadRT);

  // The test's handle is closed before the device behind it goes; detaching takes the device
  // index, not the handle.
  SDL_JoystickClose(joystick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  drain(*backend);
  EXPECT_EQ(backend->gamepadCount(), 0);
}

}  // namespace
}  // namespace engine
