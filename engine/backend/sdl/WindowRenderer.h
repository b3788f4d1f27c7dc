#pragma once

#include <string>

#include <SDL.h>

namespace engine {

// Opens the renderer a window draws with. SDL_RENDER_DRIVER, when set, is obeyed (software, or
// any of SDL's drivers). Otherwise SDL's own choice, except where that is GL on a driver that
// rasterises in software (Mesa's llvmpipe, softpipe or swrast: virtual machines, remote desktops,
// Xvfb): there even a frame kept in a texture costs several times what SDL's software renderer
// pays for the same pixels, so the software renderer is chosen, and the log says so. The dummy
// and offscreen video drivers get the software renderer: they have no other. Null (with SDL's
// error) when no renderer opens at all.
SDL_Renderer* openWindowRenderer(SDL_Window* window, bool vsync);

// The GL driver behind a GL or GLES renderer ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty for
// any other renderer.
std::string glDriverOf(SDL_Renderer* renderer);

// Whether a GL driver's name is one of Mesa's software rasterisers.
bool isSoftwareRasteriser(const std::string& glDriver);

}  // namespace engine
