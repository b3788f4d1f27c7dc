#pragma once

#include <string>

struct SDL_Window;

namespace engine {

// Starts SDL's video for a real window, before anything else of the game's starts: the window
// manager's class is set first (so the desktop matches the window to its menu entry), and a
// fallback to a driver that shows nothing (offscreen, dummy) counts as no display unless
// SDL_VIDEODRIVER asked for it. False with the reason for the player in `error`.
bool openSdlDisplay(const std::string& windowClass, std::string& error);

// The window's own icon from a picture file; false (and a log line) when it cannot be read.
bool setSdlWindowIcon(SDL_Window* window, const std::string& picturePath);

}  // namespace engine
