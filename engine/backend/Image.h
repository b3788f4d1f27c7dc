#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

// A picture in memory: RGBA8888 pixels, straight alpha, rows top to bottom. Decoded with
// SDL_image (no video init needed), so it works for tests and on worker threads.
class Image {
 public:
  static constexpr std::uint32_t kMaxSide = 4096;

  Image() = default;

  // Decodes a file; false (and one log line naming the file) when it is missing or not a picture.
  bool initWithImageFile(const std::string& fullPath);
  // Decodes a PNG or JPEG picture held in memory, at most kMaxSide pixels each way; false for
  // anything else.
  bool initWithImageData(const unsigned char* bytes, std::size_t length);
  bool initWithImageData(const std::vector<unsigned char>& bytes) {
    return initWithImageData(bytes.data(), bytes.size());
  }
  // Copies width * height * 4 bytes of RGBA8888; false for an empty size or no pixels.
  bool initWithRawData(int width, int height, const unsigned char* rgba);
  // A width x height picture filled with one colour.
  bool initWithColor(int width, int height, Color4B color);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  // width * height * 4 bytes; null when empty.
  const unsigned char* data() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  unsigned char* data() { return pixels_.empty() ? nullptr : pixels_.data(); }
  std::size_t dataLength() const { return pixels_.size(); }

  // The pixel at (x, y), top-left origin; transparent black outside the picture.
  Color4B pixelAt(int x, int y) const;
  void setPixel(int x, int y, Color4B color);

  // Writes a PNG (screenshots, goldens, test fixtures); false with one log line on failure.
  bool savePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> pixels_;
};

}  // namespace engine
