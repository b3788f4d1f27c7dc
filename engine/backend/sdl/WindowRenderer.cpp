#include "engine/backend/sdl/WindowRenderer.h"

#include <SDL_syswm.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

std::string rendererNameOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
  return info.name;
}

SDL_Renderer* openSoftware(SDL_Window* window) {
  // Otherwise SDL backs a software window with a GPU texture it loads a GL driver for.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether the window's X server lets GL reach a GPU at all: without DRI3, DRI2 or NVIDIA's own
// GLX (Xvfb, Xvnc, a forwarded display) Mesa can only rasterise in software. Asked before any GL
// driver is loaded, since loading one (LLVM among it) costs some 60 MB that stay.
bool x11WithoutDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return false;
  // SDL loads Xlib itself; this only borrows it.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return false;
  using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
  auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"));
  bool direct = true;
  if (query) {
    int opcode = 0, event = 0, error = 0;
    direct = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
      direct = direct || query(info.info.x11.display, extension, &opcode, &event, &error);
  }
  SDL_UnloadObject(xlib);
  return !direct;
#else
  (void)window;
  return false;
#endif
}

constexpr const char* kSoftwareChoice =
    " a software rasteriser, which costs more than SDL's software renderer for the same frames: "
    "drawing with the software renderer (SDL_RENDER_DRIVER=opengl keeps GL)";

}  // namespace

std::string glDriverOf(SDL_Renderer* renderer) {
  const std::string name = rendererNameOf(renderer);
  if (name.rfind("opengl", 0) != 0) return "";
  // SDL's GL renderers leave their context current once made.
  auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

bool isSoftwareRasteriser(const std::string& glDriver) {
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (glDriver.find(name) != std::string::npos) return true;
  return false;
}

SDL_Renderer* openWindowRenderer(SDL_Window* window, bool vsync) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosen = asked && *asked;
  const char* video = SDL_GetCurrentVideoDriver();
  const bool noGpu = video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0);
  if (noGpu || (chosen && std::strcmp(asked, "software") == 0)) return openSoftware(window);

  if (!chosen && x11WithoutDirectRendering(window)) {
    if (SDL_Renderer* software = openSoftware(window)) {
      logInfo(std::string("the X server has no direct rendering: GL there is") + kSoftwareChoice);
      return software;
    }
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) return openSoftware(window);
  if (chosen) return renderer;
  const std::string driver = glDriverOf(renderer);
  if (!isSoftwareRasteriser(driver)) return renderer;
  SDL_DestroyRenderer(renderer);
  if (SDL_Renderer* software = openSoftware(window)) {
    logInfo("the GL driver " + driver + " is" + kSoftwareChoice);
    return software;
  }
  // The window would not take a software framebuffer after all: GL it is.
  return SDL_CreateRenderer(window, -1, flags);
}

}  // namespace engine
