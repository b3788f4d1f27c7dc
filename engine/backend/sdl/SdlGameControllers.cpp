/*
 * Turns SDL's controller events into engine key events and keeps the table of open pads. start
 * comes first: it brings up the subsystem and loads extra mappings. After that translate takes the
 * events, opening and closing pads as they come and go, and hands stick and trigger motion to
 * axis, which compares each value with the state stored for that pad to make single presses out of
 * analogue movement. Events from a pad that is not in the table give nothing.
 */
#include "engine/backend/sdl/SdlGameControllers.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

namespace {

KeyCode padKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return KeyCode::PadA;
    case SDL_CONTROLLER_BUTTON_X:
      return KeyCode::PadX;
    case SDL_CONTROLLER_BUTTON_Y:
      return KeyCode::PadY;
    case SDL_CONTROLLER_BUTTON_START:
      return KeyCode::PadStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return KeyCode::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return KeyCode::PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return KeyCode::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return KeyCode::PadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return KeyCode::PadLB;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return KeyCode::PadRB;
    default:
      return KeyCode::None;
  }
}

// -1, 0 or 1 for an axis value, keeping the old one between the two thresholds.
int stickDirection(int value, int held, int pressAt, int releaseAt) {
  // With thresholds 16384 and 8192, a push to 20000 gives 1, easing back to 10000 keeps 1, and
  // 5000 gives 0. Coming from rest, 10000 stays 0, so a stick trembling near one threshold does
  // not press again and again.
  if (value >= pressAt) return 1;
  if (value <= -pressAt) return -1;
  if (value > -releaseAt && value < releaseAt) return 0;
  return held;
}

}  // namespace

// The pads are closed while the subsystem still runs, since their handles do not outlive it. The
// subsystem is left alone if start never succeeded, which keeps SDL's count of inits and quits
// even.
SdlGameControllers::~SdlGameControllers() {
  for (auto& entry : pads_) SDL_GameControllerClose(entry.second.controller);
  pads_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A relative path counts as unset, so the result never depends on the working directory; a
// relative XDG_CONFIG_HOME falls through to HOME. Whether the file exists is checked in start.
std::string SdlGameControllers::mappingsFile() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/starveil/gamecontrollerdb.txt";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/starveil/gamecontrollerdb.txt";
  return "";
}

bool SdlGameControllers::start() {
  // A second call must not init again, because the destructor quits just once.
  if (started_) return true;
  // SDL reads SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE itself as it starts.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    logError(std::string("gamepads could not start: ") + SDL_GetError());
    return false;
  }
  started_ = true;
  const std::string file = mappingsFile();
  std::error_code error;
  if (!file.empty() && std::filesystem::is_regular_file(file, error)) {
    const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
    // Bad mappings are logged and no more: pads that SDL knows by itself still work, so start
    // succeeds.
    if (added < 0) {
      logError("gamepad mappings could not be read from " + quoteForLog(file) + ": " + SDL_GetError());
    } else {
      logInfo("gamepad mappings: " + std::to_string(added) + " from " + quoteForLog(file));
    }
  }
  // Pads already plugged in arrive as added-device events, as later ones do.
  return true;
}

void SdlGameControllers::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    logError(std::string("a gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  // The device index serves for opening and shifts as pads come and go. Later events name the pad
  // by its instance id, so that is the key of the table.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.count(id)) {
    SDL_GameControllerClose(controller);  // SDL counts opens: the first one stays
    return;
  }
  pads_[id].controller = controller;
  const char* name = SDL_GameControllerName(controller);
  logInfo(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlGameControllers::close(SDL_JoystickID id) {
  auto it = pads_.find(id);
  // A removal can name a pad that was never stored, for example one that failed to open.
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
  logInfo("gamepad disconnected");
}

bool SdlGameControllers::axis(const SDL_ControllerAxisEvent& event, BackendEvent& out) {
  auto it = pads_.find(event.which);
  if (it == pads_.end()) return false;
  Pad& pad = it->second;
  const int value = event.value;
  KeyCode key = KeyCode::None;
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: {
      const int now = stickDirection(value, pad.stickX, kPressAt, kReleaseAt);
      // Only a change to a new non-zero direction presses. A jump straight from -1 to 1 presses
      // PadRight without passing through 0, and a return to 0 updates the state silently.
      if (now != pad.stickX && now != 0) key = now > 0 ? KeyCode::PadRight : KeyCode::PadLeft;
      pad.stickX = now;
      break;
    }
    case SDL_CONTROLLER_AXIS_LEFTY: {
      // SDL's y axis points down.
      const int now = stickDirection(value, pad.stickY, kPressAt, kReleaseAt);
      if (now != pad.stickY && now != 0) key = now > 0 ? KeyCode::PadDown : KeyCode::PadUp;
      pad.stickY = now;
      break;
    }
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
      const bool left = event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
      bool& held = left ? pad.leftTrigger : pad.rightTrigger;
      // From rest, 10000 is not a press; 17000 is. Falling to 10000 then still counts as held, and
      // below 8192 the trigger is let go and can press again.
      const bool now = value >= kPressAt || (held && value >= kReleaseAt);
      if (now && !held) key = left ? KeyCode::PadLT : KeyCode::PadRT;
      held = now;
      break;
    }
    default:
      break;
  }
  if (key == KeyCode::None) return false;
  out.type = BackendEvent::Type::Key;
  out.key = key;
  return true;
}

bool SdlGameControllers::translate(const SDL_Event& event, BackendEvent& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index; in the removed event below it is an instance id, so the
      // two cannot be swapped.
      open(event.cdevice.which);
      return false;
    case SDL_CONTROLLERDEVICEREMOVED:
      close(event.cdevice.which);
      return false;
    case SDL_CONTROLLERBUTTONDOWN: {
      if (!pads_.count(event.cbutton.which)) return false;
      const Uint8 button = event.cbutton.button;
      if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_BACK) {
        out.type = BackendEvent::Type::BackKey;
        return true;
      }
      const KeyCode key = padKey(button);
      if (key == KeyCode::None) return false;
      out.type = BackendEvent::Type::Key;
      out.key = key;
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      return axis(event.caxis, out);
    default:
      return false;
  }
}

}  // namespace engine
