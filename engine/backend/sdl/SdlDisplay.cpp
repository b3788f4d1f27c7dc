#include "engine/backend/sdl/SdlDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool showsNothing(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

bool openSdlDisplay(const std::string& windowClass, std::string& error) {
  // SDL reads the class when it opens its first window; a value the user set stays.
  if (!windowClass.empty()) {
    setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (showsNothing(driver) && !showsNothing(std::getenv("SDL_VIDEODRIVER"))) {
    // A game nobody can see would run for ever and hold the saves' lock.
    const char* display = std::getenv("DISPLAY");
    error = std::string("no display to open a window on (DISPLAY ") +
            (display && *display ? std::string("is ") + display : std::string("is not set")) +
            "; SDL found only its '" + driver + "' driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

bool setSdlWindowIcon(SDL_Window* window, const std::string& picturePath) {
  if (!window || picturePath.empty()) return false;
  SDL_Surface* icon = IMG_Load(picturePath.c_str());
  if (!icon) {
    logError("window icon " + picturePath + " could not be read: " + IMG_GetError());
    return false;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace engine
