#include "engine/backend/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Copies a decoded surface into tightly packed RGBA8888 rows; false when SDL cannot convert it.
bool copySurface(SDL_Surface* decoded, int& width, int& height, std::vector<unsigned char>& pixels) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  if (rgba->w <= 0 || rgba->h <= 0) {
    SDL_FreeSurface(rgba);
    return false;
  }
  width = rgba->w;
  height = rgba->h;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  pixels.assign(rowBytes * static_cast<std::size_t>(height), 0);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const unsigned char*>(rgba->pixels);
  for (int y = 0; y < height; ++y) {
    std::memcpy(pixels.data() + rowBytes * static_cast<std::size_t>(y), src + rgba->pitch * y, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

// libpng skips a chunk by reading as many bytes as its length claims; from memory that runs
// short SDL hands it nothing, and it spins over up to 4 GB. So every chunk must lie inside the
// bytes, up to IEND (a file cut before it is damaged anyway).
bool pngChunksInside(const unsigned char* bytes, std::size_t length) {
  std::size_t pos = 8;  // the signature
  while (pos + 12 <= length) {
    const std::uint32_t size = (std::uint32_t{bytes[pos]} << 24) | (std::uint32_t{bytes[pos + 1]} << 16) |
                               (std::uint32_t{bytes[pos + 2]} << 8) | std::uint32_t{bytes[pos + 3]};
    if (size > length - pos - 12) return false;
    const bool end = std::memcmp(bytes + pos + 4, "IEND", 4) == 0;
    pos += 12 + static_cast<std::size_t>(size);
    if (end) return true;
  }
  return false;
}

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// The size a PNG's header claims (its first chunk is IHDR); false when there is none.
bool pngSize(const unsigned char* bytes, std::size_t length, std::uint32_t& w, std::uint32_t& h) {
  if (length < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
  w = bigEndian(bytes + 16, 4);
  h = bigEndian(bytes + 20, 4);
  return true;
}

// The size in a JPEG's start-of-frame segment, found by walking the segments before the scan.
bool jpegSize(const unsigned char* bytes, std::size_t length, std::uint32_t& w, std::uint32_t& h) {
  std::size_t pos = 2;  // after SOI
  while (pos + 4 <= length) {
    if (bytes[pos] != 0xFF) return false;
    const unsigned char marker = bytes[pos + 1];
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
      pos += 2;
      continue;
    }
    const std::size_t segment = bigEndian(bytes + pos + 2, 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (pos + 9 > length) return false;
      h = bigEndian(bytes + pos + 5, 2);
      w = bigEndian(bytes + pos + 7, 2);
      return true;
    }
    if (marker == 0xDA || segment < 2) return false;  // the scan began without a frame
    pos += 2 + segment;
  }
  return false;
}

}  // namespace

bool Image::initWithImageFile(const std::string& fullPath) {
  std::vector<unsigned char> bytes;
  if (!readFileBytes(fullPath, bytes)) {
    logError("picture " + fullPath + ": cannot open the file");
    return false;
  }
  if (!initWithImageData(bytes)) {
    logError("picture " + fullPath + ": not a readable picture (" + SDL_GetError() + ")");
    return false;
  }
  return true;
}

bool Image::initWithImageData(const unsigned char* bytes, std::size_t length) {
  if (!bytes || length == 0) {
    SDL_SetError("no data");
    return false;
  }
  if (length > static_cast<std::size_t>(INT_MAX)) {
    SDL_SetError("picture larger than 2 GB");
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(length));
  if (!rw) return false;
  // Our pictures are PNG or JPEG; every other decoder of SDL_image (SVG, TGA, XCF, ...) stays
  // shut, so a damaged or foreign file meets only the two readers the game needs.
  const char* type = IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
  if (!type) {
    SDL_RWclose(rw);
    SDL_SetError("neither a PNG nor a JPEG picture");
    return false;
  }
  if (type[0] == 'P' && !pngChunksInside(bytes, length)) {
    SDL_RWclose(rw);
    SDL_SetError("damaged PNG: a chunk runs past the end of the file");
    return false;
  }
  // A damaged header can claim a picture of gigabytes; the decoder would try to allocate it.
  std::uint32_t claimedW = 0, claimedH = 0;
  const bool sized = type[0] == 'P' ? pngSize(bytes, length, claimedW, claimedH)
                                    : jpegSize(bytes, length, claimedW, claimedH);
  if (!sized || claimedW == 0 || claimedH == 0 || claimedW > kMaxSide || claimedH > kMaxSide) {
    SDL_RWclose(rw);
    SDL_SetError(sized ? "picture size out of range" : "damaged picture: no size in its header");
    return false;
  }
  SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, type);
  if (!decoded) return false;
  int w = 0, h = 0;
  std::vector<unsigned char> pixels;
  const bool ok = copySurface(decoded, w, h, pixels);
  SDL_FreeSurface(decoded);
  if (!ok) return false;
  width_ = w;
  height_ = h;
  pixels_ = std::move(pixels);
  return true;
}

bool Image::initWithRawData(int width, int height, const unsigned char* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  return true;
}

bool Image::initWithColor(int width, int height, Color4B color) {
  if (width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = color.r;
    pixels_[i + 1] = color.g;
    pixels_[i + 2] = color.b;
    pixels_[i + 3] = color.a;
  }
  return true;
}

Color4B Image::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const unsigned char* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  unsigned char* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

bool Image::savePng(const std::string& path) const {
  if (empty()) {
    logError("picture " + path + ": nothing to save (empty image)");
    return false;
  }
  // SDL wants a mutable pointer but only reads the pixels when saving.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("picture " + path + ": cannot save (" + SDL_GetError() + ")");
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) logError("picture " + path + ": cannot save (" + SDL_GetError() + ")");
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
