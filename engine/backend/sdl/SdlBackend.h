#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/FrameDamage.h"
#include "engine/backend/sdl/FramePresenter.h"
#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/backend/sdl/SdlGameControllers.h"

namespace engine {

// How the SDL backend opens its surface.
struct SdlBackendOptions {
  // Offscreen draws into a memory surface with the software renderer: no window, no display
  // needed (screenshots, goldens, benchmarks). Otherwise a resizable window titled "Starveil".
  bool offscreen = false;
  // Frame size in pixels; 0 picks a 2:3 size that fits the screen (offscreen: 640 x 960).
  int width = 0;
  int height = 0;
  bool vsync = true;
  // The window's icon (a picture file); none when empty.
  std::string iconPath;
  // Where the window's last size and place are kept between runs (empty: nowhere). A window
  // opened without a size of its own takes them, when they still fit a display.
  std::string placementFile;
  // Offscreen, also open game controllers (a window always does).
  bool gamepads = false;
};

// The SDL2 backend: a window (or an offscreen surface), an SDL renderer, textures from Images,
// textured triangles through SDL_RenderGeometry, and mouse/keyboard/window events translated to
// the engine's touches, back key and lifecycle events.
class SdlBackend : public Backend {
 public:
  // Null (after one log line) when SDL cannot give a window or a renderer.
  static std::unique_ptr<SdlBackend> create(const SdlBackendOptions& options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool isHeadless() const override { return false; }
  Size frameSize() const override;
  bool pollEvent(BackendEvent& out) override;
  bool waitEvent(int timeoutMs) override;

  TextureHandle createTexture(const Image& image, PixelFormat format) override;
  void destroyTexture(TextureHandle handle) override;

  void setViewTransform(float scaleX, float scaleY, Vec2 viewOrigin) override;
  void setDrawArea(int x, int y, int width, int height) override;
  void beginFrame(Color4B clear) override;
  void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount, BlendMode blend) override;
  void endFrame() override;
  void invalidate() override { redrawAll_ = true; }
  int drawCallsLastFrame() const override { return lastFrameCalls_; }
  bool readPixels(Image& out) override;

  bool isOffscreen() const { return surface_ != nullptr; }
  // The window (null offscreen), for the window's own habits and tests.
  SDL_Window* sdlWindow() const { return window_; }
  // The renderer's name ("software", "opengl", ...), for logs and tests.
  std::string rendererName() const;
  // Frames are kept in a texture of their own and shown as one copy (GL renderers).
  bool presentsFromTexture() const { return presenter_.active(); }
  int liveTextureCount() const { return static_cast<int>(textures_.size()); }
  // Frames that changed a pixel and were shown; a frame identical to the last is not shown again.
  unsigned long presentedFrames() const { return presentedFrames_; }
  // Pixels drawn again by the last shown frame (all of them unless only parts changed).
  long lastRedrawnPixels() const { return redrawnPixels_; }
  // Translates one SDL event; false when it means nothing to the engine (tests feed events here).
  // F11 is the window's own: it toggles full screen (the resize that follows reaches the engine).
  bool translateEvent(const SDL_Event& event, BackendEvent& out);
  bool isFullscreen() const;
  int gamepadCount() const { return gamepads_.openCount(); }

 private:
  struct TextureEntry {
    SDL_Texture* texture = nullptr;
    int blend = -1;  // the SDL blend mode last set on it
    int width = 0, height = 0;
    bool opaque = false;                       // no alpha channel (RGB565)
    SDL_Color modulation{255, 255, 255, 255};  // colour and alpha mod last set on it
  };
  // One axis-aligned textured rectangle of uniform colour (every sprite that is not turned)
  // drawn as a copy, which the software renderer does several times faster than triangles.
  bool copyRectangle(TextureEntry& entry, const SDL_Vertex* vertices, const int* indices, SDL_BlendMode mode);
  bool keepsLastFrame() const;
  // Issues the frame's queued calls [from, to), only those over `region` when one is given.
  void replayCalls(std::size_t from, std::size_t to, const SDL_Rect* region);
  // The calls at the start of the frame that stayed the same (the backdrop, mostly) are kept
  // drawn in a picture of the window's size, copied instead of drawn again: the same pixels for
  // a fraction of the work.
  void updatePrefixCache(bool redrawAll);
  void dropPrefixCache();
  // Puts the pixels under the frame's first moving call into the region (null: everywhere).
  void startRegion(const SDL_Rect* region);

  SdlBackend() = default;
  bool open(const SdlBackendOptions& options);
  bool openWindow(const SdlBackendOptions& options);
  // Keeps the window's size and place while it is neither full screen nor maximised: what the
  // next run opens with.
  void notePlacement();
  Vec2 windowToFramePixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  SDL_Renderer* renderer_ = nullptr;
  bool ownsVideo_ = false;
  bool ownsEvents_ = false;
  std::unordered_map<TextureHandle, TextureEntry> textures_;
  float scaleX_ = 1, scaleY_ = 1;
  Vec2 viewOrigin_;
  float frameHeight_ = 0;  // pixels, cached per frame for the y flip
  int frameCalls_ = 0;
  int lastFrameCalls_ = 0;
  int drawBlend_ = -1;
  bool mouseDown_ = false;
  bool backgrounded_ = false;
  std::vector<SDL_Vertex> sdlVertices_;  // reused per call
  FrameDamage damage_;
  FramePresenter presenter_;
  bool softwareRenderer_ = false;  // SDL's software renderer: the window keeps its pixels
  std::string placementFile_;
  WindowPlacement placement_;
  Color4B clear_{0, 0, 0, 255};
  Size drawnSize_;
  SDL_Rect drawArea_{0, 0, 0, 0};  // empty: the whole window
  bool redrawAll_ = true;
  unsigned long presentedFrames_ = 0;
  long redrawnPixels_ = 0;
  static constexpr int kPrefixSettleFrames = 30;
  SDL_Texture* prefixCache_ = nullptr;
  std::size_t prefixCalls_ = 0;
  int prefixW_ = 0, prefixH_ = 0;
  int framesSincePrefix_ = 0;
  SdlGameControllers gamepads_;
};

}  // namespace engine
