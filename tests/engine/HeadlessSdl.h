#pragma once

#include <cstdlib>

namespace engine::testing {

// SDL's software renderer on an offscreen window: the same pixels on every machine, no display.
// CTest sets these too; a binary run by hand gets them here, before any test starts.
inline const bool kHeadlessSdl = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  return true;
}();

}  // namespace engine::testing
