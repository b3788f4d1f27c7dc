#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cstring>

#include "engine/backend/Image.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Shared by every instance, so a texture that outlives a replaced backend never names a new one.
TextureHandle nextTextureHandle = 1;
}  // namespace

namespace {

constexpr const char* kWindowTitle = "Starveil";

std::string envOr(const char* name, const char* fallback) {
  const char* v = SDL_getenv(name);
  return v ? v : fallback;
}

// The dummy and offscreen video drivers have no accelerated renderer; asking for one only fails.
bool wantsSoftwareRenderer() {
  if (envOr("SDL_RENDER_DRIVER", "") == "software") return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A 2:3 window within 85% of the display's usable area, at most 640 x 960.
void defaultWindowSize(int& w, int& h) {
  w = 480;
  h = 720;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  int height = std::min(960, static_cast<int>(usable.h * 0.85f));
  int width = height * 2 / 3;
  if (width > usable.w * 0.85f) {
    width = static_cast<int>(usable.w * 0.85f);
    height = width * 3 / 2;
  }
  if (width >= 160 && height >= 240) {
    w = width;
    h = height;
  }
}

SDL_BlendMode sdlBlend(BlendMode mode) {
  return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlBackendOptions& options) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (!backend->open(options)) return nullptr;
  return backend;
}

bool SdlBackend::open(const SdlBackendOptions& options) {
  // Events work without video, so the offscreen mode still polls (tests push SDL events).
  if (!SDL_WasInit(SDL_INIT_EVENTS)) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
      logError(std::string("SDL events could not start: ") + SDL_GetError());
      return false;
    }
    ownsEvents_ = true;
  }
  if (options.offscreen) {
    const int w = options.width > 0 ? options.width : 640;
    const int h = options.height > 0 ? options.height : 960;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
      logError(std::string("offscreen surface could not be made: ") + SDL_GetError());
      return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      logError(std::string("software renderer could not start: ") + SDL_GetError());
      return false;
    }
  } else {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError(std::string("SDL video could not start: ") + SDL_GetError());
        return false;
      }
      ownsVideo_ = true;
    }
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) defaultWindowSize(w, h);
    window_ = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
      logError(std::string("window could not be opened: ") + SDL_GetError());
      return false;
    }
    const bool software = wantsSoftwareRenderer();
    // Otherwise SDL backs a software window with a GPU texture it loads a GL driver for.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!software) {
      Uint32 flags = SDL_RENDERER_ACCELERATED;
      if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
      renderer_ = SDL_CreateRenderer(window_, -1, flags);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      logError(std::string("no SDL renderer: ") + SDL_GetError());
      return false;
    }
  }
  logInfo("SDL renderer: " + rendererName() + (surface_ ? " (offscreen)" : ""));
  return true;
}

SdlBackend::~SdlBackend() {
  dropPrefixCache();
  for (auto& entry : textures_) SDL_DestroyTexture(entry.second.texture);
  textures_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (ownsEvents_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

std::string SdlBackend::rendererName() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "";
  return info.name;
}

Size SdlBackend::frameSize() const {
  int w = 0, h = 0;
  if (surface_) {
    w = surface_->w;
    h = surface_->h;
  } else if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  return Size(static_cast<float>(w), static_cast<float>(h));
}

Vec2 SdlBackend::windowToFramePixels(int x, int y) const {
  // On high-density displays the renderer's pixels outnumber the window's coordinates.
  if (!window_) return Vec2(static_cast<float>(x), static_cast<float>(y));
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Size out = frameSize();
  const float sx = ww > 0 ? out.width / ww : 1.f;
  const float sy = wh > 0 ? out.height / wh : 1.f;
  return Vec2(x * sx, y * sy);
}

bool SdlBackend::pollEvent(BackendEvent& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (translateEvent(event, out)) return true;
  }
  return false;
}

bool SdlBackend::waitEvent(int timeoutMs) {
  // A null event leaves the event queued for pollEvent.
  return SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

bool SdlBackend::translateEvent(const SDL_Event& event, BackendEvent& out) {
  out = BackendEvent();
  switch (event.type) {
    case SDL_QUIT:
      out.type = BackendEvent::Type::Quit;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || mouseDown_) return false;
      mouseDown_ = true;
      out.type = BackendEvent::Type::TouchDown;
      out.windowPoint = windowToFramePixels(event.button.x, event.button.y);
      return true;
    case SDL_MOUSEMOTION:
      if (!mouseDown_) return false;
      out.type = BackendEvent::Type::TouchMove;
      out.windowPoint = windowToFramePixels(event.motion.x, event.motion.y);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
      mouseDown_ = false;
      out.type = BackendEvent::Type::TouchUp;
      out.windowPoint = windowToFramePixels(event.button.x, event.button.y);
      return true;
    case SDL_KEYDOWN: {
      if (event.key.repeat) return false;
      const SDL_Scancode code = event.key.keysym.scancode;
      if (code != SDL_SCANCODE_ESCAPE && code != SDL_SCANCODE_BACKSPACE && code != SDL_SCANCODE_AC_BACK)
        return false;
      out.type = BackendEvent::Type::BackKey;
      return true;
    }
    case SDL_APP_WILLENTERBACKGROUND:
      if (backgrounded_) return false;
      backgrounded_ = true;
      out.type = BackendEvent::Type::Background;
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      if (!backgrounded_) return false;
      backgrounded_ = false;
      out.type = BackendEvent::Type::Foreground;
      return true;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // Lost focus and minimised often come together: report one change of state.
          if (backgrounded_) return false;
          backgrounded_ = true;
          // A finger cannot stay down while the game is away.
          mouseDown_ = false;
          out.type = BackendEvent::Type::Background;
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          if (!backgrounded_) return false;
          backgrounded_ = false;
          out.type = BackendEvent::Type::Foreground;
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
          // The window system lost what was shown: the next frame draws all of it again.
          out.type = BackendEvent::Type::Expose;
          return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          const Size size = frameSize();
          out.type = BackendEvent::Type::Resize;
          out.width = static_cast<int>(size.width);
          out.height = static_cast<int>(size.height);
          return true;
        }
        default:
          return false;
      }
    default:
      return false;
  }
}

namespace {

// A static texture of w x h pixels from `pixels` in `from` layout, stored as `as`.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int w, int h, Uint32 from, const void* pixels, int pitch,
                         Uint32 as) {
  std::vector<Uint32> converted;
  if (from != as) {
    converted.resize(static_cast<size_t>(w) * h);
    if (SDL_ConvertPixels(w, h, from, pixels, pitch, as, converted.data(), w * 4) != 0) return nullptr;
    pixels = converted.data();
    pitch = w * 4;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, as, SDL_TEXTUREACCESS_STATIC, w, h);
  if (texture && SDL_UpdateTexture(texture, nullptr, pixels, pitch) != 0) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  return texture;
}

}  // namespace

TextureHandle SdlBackend::createTexture(const Image& image, PixelFormat format) {
  if (image.empty() || !renderer_) return 0;
  const int w = image.width(), h = image.height();
  // The software renderer converts a texture of another layout than its target on every draw,
  // the whole texture each time: there textures are kept in the target's own layout (the same
  // colours, the 16-bit ones already quantised).
  const bool software = rendererName() == "software";
  const Uint32 rgba = software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
  SDL_Texture* texture = nullptr;
  if (format == PixelFormat::RGB565) {
    // Real 16-bit pixels: the picture is quantised exactly as a 565 texture would store it.
    std::vector<Uint16> packed(static_cast<size_t>(w) * h);
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, image.data(), w * 4, SDL_PIXELFORMAT_RGB565,
                          packed.data(), w * 2) == 0) {
      texture =
          makeTexture(renderer_, w, h, SDL_PIXELFORMAT_RGB565, packed.data(), w * 2, SDL_PIXELFORMAT_RGB565);
    }
  }
  if (!texture) texture = makeTexture(renderer_, w, h, SDL_PIXELFORMAT_ABGR8888, image.data(), w * 4, rgba);
  if (!texture) {
    logError(std::string("texture could not be made: ") + SDL_GetError());
    return 0;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const TextureHandle handle = nextTextureHandle++;
  textures_[handle] = {texture, SDL_BLENDMODE_BLEND};
  return handle;
}

void SdlBackend::destroyTexture(TextureHandle handle) {
  auto it = textures_.find(handle);
  if (it == textures_.end()) return;
  // The kept picture of the still calls may show it; a frame without it must not.
  dropPrefixCache();
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

void SdlBackend::setViewTransform(float scaleX, float scaleY, Vec2 viewOrigin) {
  if (scaleX != scaleX_ || scaleY != scaleY_ || !(viewOrigin == viewOrigin_)) redrawAll_ = true;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  viewOrigin_ = viewOrigin;
}

bool SdlBackend::keepsLastFrame() const {
  // An offscreen surface and a software window surface hold their pixels between frames; a GPU
  // back buffer is undefined after a present, so there every frame is drawn whole.
  return surface_ || rendererName() == "software";
}

void SdlBackend::beginFrame(Color4B clear) {
  frameCalls_ = 0;
  const Size size = frameSize();
  frameHeight_ = size.height;
  if (!(clear == clear_) || size.width != drawnSize_.width || size.height != drawnSize_.height)
    redrawAll_ = true;
  clear_ = clear;
  drawnSize_ = size;
  damage_.begin();
}

void SdlBackend::drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) {
  if (!renderer_ || !vertices || vertexCount <= 0 || indexCount <= 0 || !indices) return;
  // A texture destroyed under a live sprite draws nothing rather than a white box.
  if (texture && textures_.find(texture) == textures_.end()) return;
  sdlVertices_.resize(static_cast<size_t>(vertexCount));
  const float sx = scaleX_, sy = scaleY_, ox = viewOrigin_.x, oy = viewOrigin_.y, fh = frameHeight_;
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    SDL_Vertex& s = sdlVertices_[static_cast<size_t>(i)];
    s.position.x = (v.x - ox) * sx;
    s.position.y = fh - (v.y - oy) * sy;
    s.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    s.tex_coord.x = v.u;
    s.tex_coord.y = v.v;
  }
  // Queued: only at the end of the frame is it known which pixels changed.
  damage_.add(texture, sdlBlend(blend), sdlVertices_.data(), vertexCount, indices, indexCount);
}

void SdlBackend::updatePrefixCache(bool redrawAll) {
  // Only where the last frame's pixels are kept does a copy of the still part pay.
  const std::size_t same = damage_.unchangedPrefix();
  if (redrawAll || !keepsLastFrame() || prefixCalls_ > same) dropPrefixCache();
  ++framesSincePrefix_;
  // A longer still part is worth a new picture only after it stayed still a while.
  const bool grew = prefixCalls_ > 0 && same > prefixCalls_ && framesSincePrefix_ >= kPrefixSettleFrames;
  if (same == 0 || (prefixCalls_ > 0 && !grew)) return;
  const int w = static_cast<int>(drawnSize_.width), h = static_cast<int>(drawnSize_.height);
  if (prefixCache_ && (prefixW_ != w || prefixH_ != h)) dropPrefixCache();
  if (!prefixCache_) {
    Uint32 format = surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(window_);
    prefixCache_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!prefixCache_) return;
    prefixW_ = w;
    prefixH_ = h;
    SDL_SetTextureBlendMode(prefixCache_, SDL_BLENDMODE_NONE);
  }
  SDL_SetRenderTarget(renderer_, prefixCache_);
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
  SDL_RenderClear(renderer_);
  replayCalls(0, same, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  prefixCalls_ = same;
  framesSincePrefix_ = 0;
}

void SdlBackend::dropPrefixCache() {
  if (prefixCache_) SDL_DestroyTexture(prefixCache_);
  prefixCache_ = nullptr;
  prefixCalls_ = 0;
}

void SdlBackend::startRegion(const SDL_Rect* region) {
  // The still calls at the start come from their picture; without one, from the clear colour.
  if (prefixCache_) {
    SDL_RenderCopy(renderer_, prefixCache_, region, region);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
  if (!region) {
    SDL_RenderClear(renderer_);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, region);
  drawBlend_ = SDL_BLENDMODE_NONE;
}

void SdlBackend::endFrame() {
  const int w = static_cast<int>(drawnSize_.width), h = static_cast<int>(drawnSize_.height);
  const bool redrawAll = redrawAll_ || !keepsLastFrame();
  const std::vector<SDL_Rect> regions = damage_.changedRegions(redrawAll, w, h);
  if (regions.empty()) {
    // Nothing changed on screen: the last frame stands, nothing is drawn or presented.
    damage_.finish();
    return;
  }
  updatePrefixCache(redrawAll);
  const bool whole =
      regions.size() == 1 && regions[0].x == 0 && regions[0].y == 0 && regions[0].w == w && regions[0].h == h;
  frameCalls_ = 0;
  redrawnPixels_ = 0;
  if (whole) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    startRegion(nullptr);
    replayCalls(prefixCalls_, damage_.calls().size(), nullptr);
    redrawnPixels_ = static_cast<long>(w) * h;
  } else {
    // Every call over a changed rectangle is drawn again in order, clipped to it, so its pixels
    // come out as a whole frame would draw them; the rest of the last frame stands.
    for (const SDL_Rect& region : regions) {
      SDL_RenderSetClipRect(renderer_, &region);
      startRegion(&region);
      replayCalls(prefixCalls_, damage_.calls().size(), &region);
      redrawnPixels_ += static_cast<long>(region.w) * region.h;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  lastFrameCalls_ = frameCalls_;
  redrawAll_ = false;
  ++presentedFrames_;
  damage_.finish();
  if (surface_) {
    // Offscreen: the surface is the frame; flushing the command queue is enough.
    SDL_RenderFlush(renderer_);
  } else {
    SDL_RenderPresent(renderer_);
  }
}

void SdlBackend::replayCalls(std::size_t from, std::size_t to, const SDL_Rect* region) {
  const std::vector<FrameDamage::Call>& calls = damage_.calls();
  for (std::size_t i = from; i < to && i < calls.size(); ++i) {
    const FrameDamage::Call& call = calls[i];
    if (region && !SDL_HasIntersection(&call.bounds, region)) continue;
    SDL_Texture* sdlTexture = nullptr;
    if (call.texture) {
      auto it = textures_.find(call.texture);
      if (it == textures_.end()) continue;
      sdlTexture = it->second.texture;
      if (it->second.blend != call.blend) {
        SDL_SetTextureBlendMode(sdlTexture, call.blend);
        it->second.blend = call.blend;
      }
    } else if (drawBlend_ != call.blend) {
      SDL_SetRenderDrawBlendMode(renderer_, call.blend);
      drawBlend_ = call.blend;
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, damage_.vertices(call), call.vertexCount,
                           damage_.indices(call), call.indexCount) == 0)
      ++frameCalls_;
  }
}

bool SdlBackend::readPixels(Image& out) {
  if (!renderer_) return false;
  const Size size = frameSize();
  const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
  if (w <= 0 || h <= 0) return false;
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
    logError(std::string("frame could not be read: ") + SDL_GetError());
    return false;
  }
  // The frame is opaque; what the target keeps in its alpha channel is no part of it.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return out.initWithRawData(w, h, pixels.data());
}

}  // namespace engine
