#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlDisplay.h"
#include "engine/backend/sdl/UprightQuad.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/backend/sdl/SdlFocusKeys.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Shared by every instance, so a texture that outlives a replaced backend never names a new one.
TextureHandle nextTextureHandle = 1;
}  // namespace

namespace {

constexpr const char* kWindowTitle = "Starveil";

KeyCode scrollingKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_PAGEUP:
      return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return KeyCode::PageDown;
    case SDL_SCANCODE_HOME:
      return KeyCode::Home;
    case SDL_SCANCODE_END:
      return KeyCode::End;
    default:
      return KeyCode::None;
  }
}

// Full screen at the desktop's size and back; the window keeps its old size for the return.
void toggleFullscreen(SDL_Window* window) {
  if (!window) return;
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    logError(std::string("full screen could not be toggled: ") + SDL_GetError());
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
    if (!openWindow(options)) return false;
    if (!options.iconPath.empty()) setSdlWindowIcon(window_, options.iconPath);
    renderer_ = openWindowRenderer(window_, options.vsync);
    if (!renderer_) {
      logError(std::string("no SDL renderer: ") + SDL_GetError());
      return false;
    }
  }
  softwareRenderer_ = rendererName() == "software";
  presenter_.attach(renderer_, surface_ || softwareRenderer_);
  logInfo("SDL renderer: " + rendererName() + (surface_ ? " (offscreen)" : "") +
          (presenter_.active() ? ", frames kept in a texture" : ""));
  if (!options.offscreen || options.gamepads) gamepads_.start();
  return true;
}

bool SdlBackend::openWindow(const SdlBackendOptions& options) {
  SDL_Rect usable{0, 0, 640, 960};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    usable = {0, 0, 640, 960};
  WindowPlacement place = firstWindowPlacement(usable);
  if (options.width > 0 && options.height > 0) {
    place.width = options.width;
    place.height = options.height;
    place.positioned = false;
  } else if (WindowPlacement remembered;
             !options.placementFile.empty() && loadWindowPlacement(options.placementFile, remembered)) {
    std::vector<SDL_Rect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect area;
      if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0) areas.push_back(area);
    }
    place = fitToDisplays(remembered, areas);
  }
  placementFile_ = options.placementFile;
  const int x = place.positioned ? place.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = place.positioned ? place.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  // On a high-density display the drawable has more pixels than the window has points: the
  // scene is drawn at the drawable's size (frameSize()), so it stays sharp.
  window_ = SDL_CreateWindow(kWindowTitle, x, y, place.width, place.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    logError(std::string("window could not be opened: ") + SDL_GetError());
    return false;
  }
  const SDL_Point least = minimumWindowSize(usable);
  SDL_SetWindowMinimumSize(window_, std::min(least.x, place.width), std::min(least.y, place.height));
  notePlacement();
  return true;
}

void SdlBackend::notePlacement() {
  if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
  WindowPlacement p;
  SDL_GetWindowPosition(window_, &p.x, &p.y);
  SDL_GetWindowSize(window_, &p.width, &p.height);
  p.positioned = true;
  if (p.width > 0 && p.height > 0) placement_ = p;
}

SdlBackend::~SdlBackend() {
  if (window_ && !placementFile_.empty() && placement_.width > 0)
    saveWindowPlacement(placementFile_, placement_);
  dropPrefixCache();
  presenter_.detach();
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
      const SDL_Scancode code = event.key.keysym.scancode;
      if (code == SDL_SCANCODE_F11) {
        if (!event.key.repeat) toggleFullscreen(window_);
        return false;
      }
      // Held scrolling keys repeat, as in any desktop list; a held back key does not.
      const KeyCode key = scrollingKey(code);
      if (key != KeyCode::None) {
        out.type = BackendEvent::Type::Key;
        out.key = key;
        return true;
      }
      if (const KeyCode focus = focusKeyFor(event.key); focus != KeyCode::None) {
        out.type = BackendEvent::Type::Key;
        out.key = focus;
        return true;
      }
      if (event.key.repeat) return false;
      if (code != SDL_SCANCODE_ESCAPE && code != SDL_SCANCODE_BACKSPACE && code != SDL_SCANCODE_AC_BACK)
        return false;
      out.type = BackendEvent::Type::BackKey;
      return true;
    }
    case SDL_MOUSEWHEEL: {
      float y = static_cast<float>(event.wheel.y);
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      if (y == 0) return false;
      out.type = BackendEvent::Type::Wheel;
      out.wheelY = y;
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
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The kept frame went with the textures: the whole window is painted again.
      presenter_.lose();
      out.type = BackendEvent::Type::Expose;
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
          out.type = BackendEvent::Type::Expose;
          return true;
        case SDL_WINDOWEVENT_MOVED:
          notePlacement();
          return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          notePlacement();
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
      return gamepads_.translate(event, out);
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
  // the whole texture each time: there 32-bit textures are kept in the target's own layout.
  const Uint32 rgba = rendererName() == "software" ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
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
  TextureEntry entry;
  entry.texture = texture;
  entry.blend = SDL_BLENDMODE_BLEND;
  entry.width = w;
  entry.height = h;
  Uint32 pixelFormat = 0;
  SDL_QueryTexture(texture, &pixelFormat, nullptr, nullptr, nullptr);
  entry.opaque = pixelFormat == SDL_PIXELFORMAT_RGB565;
  textures_[handle] = entry;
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

void SdlBackend::setDrawArea(int x, int y, int width, int height) {
  // Applied as the clip of every frame; the bars around it are cleared by a whole frame.
  const SDL_Rect area = width > 0 && height > 0 ? SDL_Rect{x, y, width, height} : SDL_Rect{0, 0, 0, 0};
  if (area.x != drawArea_.x || area.y != drawArea_.y || area.w != drawArea_.w || area.h != drawArea_.h)
    redrawAll_ = true;
  drawArea_ = area;
  if (renderer_) SDL_RenderSetClipRect(renderer_, drawArea_.w > 0 ? &drawArea_ : nullptr);
}

bool SdlBackend::keepsLastFrame() const {
  // An offscreen surface and a software window surface hold their pixels between frames; a GPU
  // back buffer is undefined after a present, so there the frame is kept in a texture, or, where
  // the renderer cannot, drawn whole every time.
  return surface_ || softwareRenderer_ || presenter_.active();
}

bool SdlBackend::isFullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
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
  // A frame drawn whole (exposed, resized, asked for) is drawn as it comes, from the clear.
  if (redrawAll) return;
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
  SDL_SetRenderTarget(renderer_, presenter_.active() ? presenter_.target() : nullptr);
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
  bool freshTarget = false;
  if (presenter_.active() && !presenter_.bind(w, h, freshTarget)) dropPrefixCache();
  const bool redrawAll = redrawAll_ || freshTarget || !keepsLastFrame();
  const std::vector<SDL_Rect> regions = damage_.changedRegions(redrawAll, w, h);
  if (regions.empty()) {
    // Nothing changed on screen: the last frame stands, nothing is drawn or presented.
    presenter_.unbind();
    damage_.finish();
    return;
  }
  updatePrefixCache(redrawAll);
  const bool whole =
      regions.size() == 1 && regions[0].x == 0 && regions[0].y == 0 && regions[0].w == w && regions[0].h == h;
  frameCalls_ = 0;
  redrawnPixels_ = 0;
  const SDL_Rect* area = drawArea_.w > 0 ? &drawArea_ : nullptr;
  if (whole) {
    // The clear reaches the bars around the scene's area too; the scene stays inside the area.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (prefixCache_) {
      SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
      SDL_RenderClear(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, area);
    startRegion(nullptr);
    replayCalls(prefixCalls_, damage_.calls().size(), nullptr);
    redrawnPixels_ = static_cast<long>(w) * h;
  } else {
    // Every call over a changed rectangle is drawn again in order, clipped to it, so its pixels
    // come out as a whole frame would draw them; the rest of the last frame stands.
    for (SDL_Rect region : regions) {
      SDL_Rect inside;
      if (area && !SDL_IntersectRect(&region, area, &inside)) continue;
      if (area) region = inside;
      SDL_RenderSetClipRect(renderer_, &region);
      startRegion(&region);
      replayCalls(prefixCalls_, damage_.calls().size(), &region);
      redrawnPixels_ += static_cast<long>(region.w) * region.h;
    }
    SDL_RenderSetClipRect(renderer_, area);
  }
  lastFrameCalls_ = frameCalls_;
  redrawAll_ = false;
  ++presentedFrames_;
  damage_.finish();
  if (surface_) {
    // Offscreen: the surface is the frame; flushing the command queue is enough.
    SDL_RenderFlush(renderer_);
  } else if (presenter_.active()) {
    presenter_.present();
  } else {
    SDL_RenderPresent(renderer_);
  }
}

void SdlBackend::replayCalls(std::size_t from, std::size_t to, const SDL_Rect* region) {
  const std::vector<FrameDamage::Call>& calls = damage_.calls();
  for (std::size_t i = from; i < to && i < calls.size(); ++i) {
    const FrameDamage::Call& call = calls[i];
    if (region && !SDL_HasIntersection(&call.bounds, region)) continue;
    const SDL_Vertex* vertices = damage_.vertices(call);
    const int* indices = damage_.indices(call);
    SDL_Texture* sdlTexture = nullptr;
    if (call.texture) {
      auto it = textures_.find(call.texture);
      if (it == textures_.end()) continue;
      TextureEntry& entry = it->second;
      sdlTexture = entry.texture;
      if (call.vertexCount == 4 && call.indexCount == 6 &&
          copyRectangle(entry, vertices, indices, call.blend)) {
        ++frameCalls_;
        continue;
      }
      if (entry.modulation.r != 255 || entry.modulation.g != 255 || entry.modulation.b != 255 ||
          entry.modulation.a != 255) {
        // Triangles carry their colour in the vertices; a copy's modulation must not tint them.
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
        entry.modulation = SDL_Color{255, 255, 255, 255};
      }
      if (entry.blend != call.blend) {
        SDL_SetTextureBlendMode(sdlTexture, call.blend);
        entry.blend = call.blend;
      }
    } else if (drawBlend_ != call.blend) {
      SDL_SetRenderDrawBlendMode(renderer_, call.blend);
      drawBlend_ = call.blend;
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, vertices, call.vertexCount, indices, call.indexCount) == 0)
      ++frameCalls_;
  }
}

bool SdlBackend::copyRectangle(TextureEntry& entry, const SDL_Vertex* v, const int* indices,
                               SDL_BlendMode mode) {
  UprightQuad quad;
  if (!asUprightQuad(v, indices, entry.width, entry.height, quad)) return false;
  const SDL_Color& c = quad.color;
  // An opaque picture drawn at full alpha needs no blending.
  const SDL_BlendMode effective =
      entry.opaque && c.a == 255 && mode == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE : mode;
  if (entry.blend != effective) {
    SDL_SetTextureBlendMode(entry.texture, effective);
    entry.blend = effective;
  }
  if (entry.modulation.r != c.r || entry.modulation.g != c.g || entry.modulation.b != c.b) {
    SDL_SetTextureColorMod(entry.texture, c.r, c.g, c.b);
  }
  if (entry.modulation.a != c.a) SDL_SetTextureAlphaMod(entry.texture, c.a);
  entry.modulation = c;
  return SDL_RenderCopyExF(renderer_, entry.texture, &quad.source, &quad.destination, 0, nullptr,
                           quad.flip) == 0;
}

bool SdlBackend::readPixels(Image& out) {
  if (!renderer_) return false;
  const Size size = frameSize();
  const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
  if (w <= 0 || h <= 0) return false;
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  // Where frames are kept in a texture, the back buffer after a present holds nothing certain.
  if (!presenter_.read(w, h, pixels.data(), w * 4) &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) {
    logError(std::string("frame could not be read: ") + SDL_GetError());
    return false;
  }
  // The frame is opaque; what the target keeps in its alpha channel is no part of it.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return out.initWithRawData(w, h, pixels.data());
}

}  // namespace engine
