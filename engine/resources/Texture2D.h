#pragma once

#include "engine/backend/Backend.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;

// A picture uploaded to the backend: its size, pixel format and backend handle. A picture covers
// one point per pixel unless it was drawn finer (a text rasterised for a large window: about two
// pixels a point at a scale of 2); its content size is in points. With no backend (unit tests)
// it keeps its size and a 0 handle.
class Texture2D : public Ref {
 public:
  // Autoreleased; null for an empty image. Uses the default pixel format of this moment.
  static Texture2D* createWithImage(const Image& image);
  static Texture2D* createWithImage(const Image& image, PixelFormat format);
  ~Texture2D() override;

  TextureHandle getHandle() const { return handle_; }
  int getPixelsWide() const { return pixelsWide_; }
  int getPixelsHigh() const { return pixelsHigh_; }
  Size getContentSize() const { return contentSize_; }
  // The points the whole picture covers (its pixel size unless drawn finer); an empty size is
  // ignored.
  void setContentSize(const Size& points) {
    if (points.width > 0 && points.height > 0) contentSize_ = points;
  }
  PixelFormat getPixelFormat() const { return format_; }

  // The format new textures get, RGBA8888 at start; large backgrounds switch to RGB565 around
  // their load to halve their memory.
  static void setDefaultAlphaPixelFormat(PixelFormat format);
  static PixelFormat getDefaultAlphaPixelFormat();

 protected:
  Texture2D() = default;
  bool initWithImage(const Image& image, PixelFormat format);

 private:
  int pixelsWide_ = 0;
  int pixelsHigh_ = 0;
  Size contentSize_;
  PixelFormat format_ = PixelFormat::RGBA8888;
  TextureHandle handle_ = 0;
  Backend* owner_ = nullptr;  // the backend that made the handle
};

}  // namespace engine
