/*
 * Stands in for a window by bookkeeping alone: handles map to texture sizes and formats, and
 * events come from a queue filled by the caller. A frame runs beginFrame, drawTriangles, endFrame;
 * its count and record become readable only when endFrame moves them to the last frame's fields.
 */
#include "engine/backend/null/NullBackend.h"

#include "engine/backend/Image.h"

namespace engine {

namespace {
// Shared by every instance, so a texture that outlives a replaced backend never names a new one.
TextureHandle nextNullTextureHandle = 1;
}  // namespace

NullBackend::NullBackend(Size frameSize) : frameSize_(frameSize) {}

bool NullBackend::pollEvent(BackendEvent& out) {
  if (events_.empty()) return false;
  out = events_.front();
  events_.pop_front();
  return true;
}

TextureHandle NullBackend::createTexture(const Image& image, PixelFormat format) {
  const TextureHandle handle = nextNullTextureHandle++;
  // Numbering starts at 1, since 0 in a draw call means no texture.
  textures_[handle] = {Size(static_cast<float>(image.width()), static_cast<float>(image.height())), format};
  return handle;
}

void NullBackend::destroyTexture(TextureHandle handle) {
  textures_.erase(handle);
}

Size NullBackend::textureSize(TextureHandle handle) const {
  auto it = textures_.find(handle);
  return it == textures_.end() ? Size() : it->second.size;
}

void NullBackend::setViewTransform(float scaleX, float scaleY, Vec2 viewOrigin) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  viewOrigin_ = viewOrigin;
}

void NullBackend::beginFrame(Color4B /*clear*/) {
  frameCalls_ = 0;
  frameRecord_.clear();
}

void NullBackend::drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
  if (vertexCount <= 0 || indexCount <= 0 || !vertices || !indices) return;
  ++frameCalls_;
  if (recording_) {
    // Deep copies, so the record outlives the caller's arrays.
    frameRecord_.push_back({texture, blend, std::vector<Vertex>(vertices, vertices + vertexCount),
                            std::vector<int>(indices, indices + indexCount)});
  }
}

void NullBackend::endFrame() {
  lastFrameCalls_ = frameCalls_;
  // The swap reuses the older buffer, whose stale calls are then cleared; with recording off
  // throughout a frame, recordedCalls() turns empty here.
  lastFrameRecord_.swap(frameRecord_);
  frameRecord_.clear();
}

bool NullBackend::readPixels(Image& /*out*/) {
  return false;
}

}  // namespace engine
