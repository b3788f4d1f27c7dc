#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/Image.h"

// Stands between the Director and a real backend and writes down what each frame asks to draw:
// every texture's picture, and every call's triangles in window pixels. RawSdlFrames draws the
// same triangles straight with SDL, so a benchmark of the game's frames and one of the raw frames
// compare our layer (scene, transforms, damage tracking) with SDL's own drawing of the same work.
class FrameRecorder : public engine::Backend {
 public:
  struct Call {
    engine::TextureHandle texture = 0;
    engine::BlendMode blend = engine::BlendMode::Normal;
    std::vector<SDL_Vertex> vertices;  // window pixels, y down
    std::vector<int> indices;
  };
  using Frame = std::vector<Call>;
  struct Picture {
    engine::Image image;
    engine::PixelFormat format = engine::PixelFormat::RGBA8888;
  };

  explicit FrameRecorder(std::unique_ptr<engine::Backend> inner) : inner_(std::move(inner)) {}

  const std::vector<Frame>& frames() const { return frames_; }
  // Forgets the frames so far (the ones that set the scene up); the pictures stay.
  void forgetFrames() { frames_.clear(); }
  const std::map<engine::TextureHandle, Picture>& pictures() const { return pictures_; }
  engine::Color4B clearColor() const { return clear_; }

  bool isHeadless() const override { return inner_->isHeadless(); }
  engine::Size frameSize() const override { return inner_->frameSize(); }
  bool pollEvent(engine::BackendEvent& out) override { return inner_->pollEvent(out); }
  void invalidate() override { inner_->invalidate(); }
  engine::TextureHandle createTexture(const engine::Image& image, engine::PixelFormat format) override;
  void destroyTexture(engine::TextureHandle handle) override { inner_->destroyTexture(handle); }
  void setViewTransform(float scaleX, float scaleY, engine::Vec2 viewOrigin) override;
  void setDrawArea(int x, int y, int width, int height) override { inner_->setDrawArea(x, y, width, height); }
  void beginFrame(engine::Color4B clear) override;
  void drawTriangles(engine::TextureHandle texture, const engine::Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, engine::BlendMode blend) override;
  void endFrame() override { inner_->endFrame(); }
  int drawCallsLastFrame() const override { return inner_->drawCallsLastFrame(); }
  bool readPixels(engine::Image& out) override { return inner_->readPixels(out); }

 private:
  std::unique_ptr<engine::Backend> inner_;
  std::vector<Frame> frames_;
  std::map<engine::TextureHandle, Picture> pictures_;
  float scaleX_ = 1, scaleY_ = 1, frameHeight_ = 0;
  engine::Vec2 origin_;
  engine::Color4B clear_{0, 0, 0, 255};
};

// Recorded frames drawn with SDL alone on an offscreen software renderer of the same size, as a
// programmer would write it by hand: textures in the target's layout (16-bit ones as 16-bit),
// an upright rectangle as a copy (opaque ones unblended), anything else as geometry. All the
// preparation is done once; draw() is SDL's own work only.
class RawSdlFrames {
 public:
  RawSdlFrames(const FrameRecorder& recording, int width, int height);
  ~RawSdlFrames();
  RawSdlFrames(const RawSdlFrames&) = delete;
  RawSdlFrames& operator=(const RawSdlFrames&) = delete;

  bool ready() const { return renderer_ && !frames_.empty(); }
  std::size_t frameCount() const { return frames_.size(); }
  // Clears and draws recorded frame i, then flushes SDL's queue.
  void draw(std::size_t i);
  int callsIn(std::size_t i) const { return static_cast<int>(frames_[i].size()); }
  // The share of pixels of the last drawn frame that differ from `shot` by more than a few levels
  // in a channel: near 0 when the raw frames draw what the game drew.
  double differingShare(const engine::Image& shot) const;

 private:
  struct Op {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool copy = false;
    SDL_Rect source{};
    SDL_FRect destination{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<engine::TextureHandle, SDL_Texture*> textures_;
  std::vector<std::vector<Op>> frames_;
  engine::Color4B clear_;
};
