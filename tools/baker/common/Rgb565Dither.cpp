#include "tools/baker/common/Rgb565Dither.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace baker {

namespace {

// The 8 x 8 Bayer matrix: every threshold from 0 to 63 once, spread as evenly as can be.
constexpr uint8_t kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},    {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},   {63, 31, 55, 23, 61, 29, 53, 21},
};

// One channel of `bits` bits, dithered by `threshold` in [0, 1), expanded back to 8 bits so that
// dropping its low bits (as the RGB565 load does) gives the dithered value again.
uint8_t reduce(uint8_t value, int bits, double threshold) {
  const int top = (1 << bits) - 1;
  const int level = std::clamp(static_cast<int>(std::floor(value * top / 255.0 + threshold)), 0, top);
  return static_cast<uint8_t>((level << (8 - bits)) | (level >> (2 * bits - 8)));
}

}  // namespace

void ditherToRgb565(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (!data) return;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const double threshold = (kBayer[y % 8][x % 8] + 0.5) / 64.0;
      const uint32_t p = row[x];
      const uint8_t r = reduce(static_cast<uint8_t>(p >> 16), 5, threshold);
      const uint8_t g = reduce(static_cast<uint8_t>(p >> 8), 6, threshold);
      const uint8_t b = reduce(static_cast<uint8_t>(p), 5, threshold);
      row[x] = (p & 0xff000000u) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace baker
