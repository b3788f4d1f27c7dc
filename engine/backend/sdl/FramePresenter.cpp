/*
 * Draws frames into a target texture that outlives each present, then copies it to the window.
 * attach() keeps the renderer only if it needs and supports this; while renderer_ is null, bind()
 * and read() return false and present() does nothing. In a frame, bind() makes or reuses the
 * texture and directs drawing into it, and present() switches back to the window before copying. A
 * new size or a call to lose() makes the next bind() replace the texture and report it through
 * `fresh`.
 */
#include "engine/backend/sdl/FramePresenter.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {

// A format the renderer draws into natively: 32-bit ARGB where it is listed, else its first.
Uint32 targetFormat(const SDL_RendererInfo& info) {
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == SDL_PIXELFORMAT_ARGB8888) return SDL_PIXELFORMAT_ARGB8888;
  return info.num_texture_formats > 0 ? info.texture_formats[0] : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

FramePresenter::~FramePresenter() {
  detach();
}

void FramePresenter::detach() {
  // Destroying a renderer also frees its textures, so this has to happen while the renderer still
  // exists.
  drop();
  renderer_ = nullptr;
}

void FramePresenter::attach(SDL_Renderer* renderer, bool keepsBackBuffer) {
  detach();
  SDL_RendererInfo info;
  if (!renderer || keepsBackBuffer || SDL_GetRendererInfo(renderer, &info) != 0) return;
  if ((info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) {
    logInfo(std::string("the ") + (info.name ? info.name : "") +
            " renderer has no target textures: every frame is drawn whole");
    return;
  }
  renderer_ = renderer;
}

void FramePresenter::drop() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  width_ = height_ = 0;
}

bool FramePresenter::bind(int w, int h, bool& fresh) {
  fresh = false;
  if (!renderer_ || w <= 0 || h <= 0) return false;
  if (!target_ || w != width_ || h != height_ || lost_) {
    drop();
    lost_ = false;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    target_ = SDL_CreateTexture(renderer_, targetFormat(info), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target_) {
      logError(std::string("the frame's texture could not be made (") + SDL_GetError() +
               "): every frame is drawn whole");
      // With renderer_ cleared, active() turns false and later binds fail at once, so the error is
      // logged once, not at every frame.
      renderer_ = nullptr;
      return false;
    }
    // A copy of the same size: no filtering, no blending with what the back buffer held.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    width_ = w;
    height_ = h;
    fresh = true;
  }
  if (SDL_SetRenderTarget(renderer_, target_) != 0) {
    logError(std::string("the frame's texture could not be drawn into (") + SDL_GetError() +
             "): every frame is drawn whole");
    drop();
    renderer_ = nullptr;
    return false;
  }
  return true;
}

void FramePresenter::unbind() {
  if (renderer_) SDL_SetRenderTarget(renderer_, nullptr);
}

void FramePresenter::present() {
  if (!renderer_ || !target_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  // The window's own clip (the scene's area between bars) must not cut the copy: the bars are
  // part of the kept picture.
  SDL_Rect clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  // Put back for drawing that follows in the window; a clip that was off stays off.
  if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
}

bool FramePresenter::read(int w, int h, void* pixels, int pitch) {
  if (!renderer_ || !target_ || w != width_ || h != height_) return false;
  // Reading needs the texture as the current target; the earlier target is restored afterwards, so
  // a read in mid-frame does not redirect the remaining drawing.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target_) != 0) return false;
  const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels, pitch) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  return ok;
}

}  // namespace engine
