#pragma once

#include <map>
#include <string>

#include <SDL.h>

#include "engine/backend/Backend.h"

namespace engine {

// Gamepads through SDL's game-controller layer: every pad SDL knows a mapping for (its built-in
// copy of the community database, SDL_GAMECONTROLLERCONFIG, SDL_GAMECONTROLLERCONFIG_FILE, and
// a gamecontrollerdb.txt in the game's config folder when there is one) is opened when it is
// plugged in, also while playing, and closed when it goes. Its buttons become the engine's pad
// keys: the east button (B) and Back are the back key; the left stick and the triggers press
// once each time they are pushed past half way. Without a pad nothing happens at all.
class SdlGameControllers {
 public:
  SdlGameControllers() = default;
  ~SdlGameControllers();
  SdlGameControllers(const SdlGameControllers&) = delete;
  SdlGameControllers& operator=(const SdlGameControllers&) = delete;

  // Starts SDL's controller subsystem; false (with one log line) when it cannot, and the game
  // goes on without pads.
  bool start();
  // Translates a controller event (adding and removing pads on the way); false when it is not
  // one, or means nothing to the engine.
  bool translate(const SDL_Event& event, BackendEvent& out);
  int openCount() const { return static_cast<int>(pads_.size()); }

  // Where an extra mappings file is looked for: $XDG_CONFIG_HOME/starveil/gamecontrollerdb.txt
  // (else ~/.config/...); empty when neither is set.
  static std::string mappingsFile();

 private:
  // A stick or trigger pushed past half way presses once; it must come back under a quarter
  // before it presses again.
  static constexpr int kPressAt = 16384;
  static constexpr int kReleaseAt = 8192;
  struct Pad {
    SDL_GameController* controller = nullptr;
    int stickX = 0, stickY = 0;  // -1, 0 or 1: the direction the stick holds now
    bool leftTrigger = false, rightTrigger = false;
  };
  void open(int deviceIndex);
  void close(SDL_JoystickID id);
  bool axis(const SDL_ControllerAxisEvent& event, BackendEvent& out);

  std::map<SDL_JoystickID, Pad> pads_;
  bool started_ = false;
};

}  // namespace engine
