#pragma once

#include <SDL.h>

namespace engine {

// Keeps the window's picture in a texture of its own where the renderer's back buffer is lost at
// every present (the GL, GLES and Direct3D renderers): a frame draws only its changed rectangles
// into that texture and is shown as one copy of it, so a pulsing button costs its own corner
// there too. A renderer without target textures (or one that refuses to make the texture) is
// left alone: every frame is then drawn whole into the back buffer, as it always could be.
class FramePresenter {
 public:
  FramePresenter() = default;
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  // Called once with the window's renderer; `keepsBackBuffer` where its pixels survive a present
  // (SDL's software renderer), and no texture is needed.
  void attach(SDL_Renderer* renderer, bool keepsBackBuffer);
  // Lets the texture go; before the renderer is destroyed.
  void detach();
  // Frames go through the kept texture.
  bool active() const { return renderer_ != nullptr; }

  // Makes the kept picture (w x h pixels) the target of the drawing that follows. `fresh` tells
  // that it was just made (first frame, resize, lost): it holds nothing, so the frame must be
  // drawn whole. False when the texture cannot be made: the presenter then stands down for good
  // and the caller draws whole frames into the back buffer.
  bool bind(int w, int h, bool& fresh);
  // Back to the window, leaving the kept picture as the frame left it.
  void unbind();
  // Shows the kept picture: one copy of it over the whole back buffer, then the present.
  void present();
  // Reads the kept picture as RGBA8888 into w x h pixels; false where there is none of that size.
  bool read(int w, int h, void* pixels, int pitch);
  // The renderer lost its textures' contents (a device or context reset): the next bind is fresh.
  void lose() { lost_ = true; }
  SDL_Texture* target() const { return target_; }

 private:
  void drop();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  bool lost_ = false;
};

}  // namespace engine
