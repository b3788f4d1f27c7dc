#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

// The headless backend: no window and no pixels, but textures keep their real sizes and draw
// calls are counted (and, when asked, recorded) so tests and bots see what would be drawn.
class NullBackend : public Backend {
 public:
  // One recorded drawTriangles call.
  struct DrawCall {
    TextureHandle texture = 0;
    BlendMode blend = BlendMode::Normal;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  explicit NullBackend(Size frameSize = Size(640, 960));

  bool isHeadless() const override { return true; }
  // Off: frames are ticked but not drawn (the headless driver and bots, where nobody looks).
  // On by default, so tests see every draw call.
  void setDrawing(bool drawing) { drawing_ = drawing; }
  bool wantsFrames() const override { return drawing_; }
  Size frameSize() const override { return frameSize_; }
  void setFrameSize(Size size) { frameSize_ = size; }
  bool pollEvent(BackendEvent& out) override;
  // Events a driver or test feeds in; pollEvent hands them out in order.
  void queueEvent(const BackendEvent& event) { events_.push_back(event); }

  TextureHandle createTexture(const Image& image, PixelFormat format) override;
  void destroyTexture(TextureHandle handle) override;
  int liveTextureCount() const { return static_cast<int>(textures_.size()); }
  // Size of a live texture in pixels; zero for an unknown handle.
  Size textureSize(TextureHandle handle) const;

  void setViewTransform(float scaleX, float scaleY, Vec2 viewOrigin) override;
  float viewScaleX() const { return scaleX_; }
  float viewScaleY() const { return scaleY_; }
  Vec2 viewOrigin() const { return viewOrigin_; }

  void beginFrame(Color4B clear) override;
  void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount, BlendMode blend) override;
  void endFrame() override;
  int drawCallsLastFrame() const override { return lastFrameCalls_; }

  // Keeps a copy of every draw call of the current frame (off by default: it costs memory).
  void setRecording(bool record) { recording_ = record; }
  // The calls of the last finished frame while recording.
  const std::vector<DrawCall>& recordedCalls() const { return lastFrameRecord_; }

  bool readPixels(Image& out) override;

 private:
  struct TextureInfo {
    Size size;
    PixelFormat format;
  };

  Size frameSize_;
  std::deque<BackendEvent> events_;
  std::unordered_map<TextureHandle, TextureInfo> textures_;
  float scaleX_ = 1, scaleY_ = 1;
  Vec2 viewOrigin_;
  int frameCalls_ = 0;
  int lastFrameCalls_ = 0;
  bool recording_ = false;
  bool drawing_ = true;
  std::vector<DrawCall> frameRecord_;
  std::vector<DrawCall> lastFrameRecord_;
};

}  // namespace engine
