#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace baker {

// Encodes a Cairo image surface as a baseline JPEG in memory (libjpeg, fixed quality, no
// metadata), so the same picture always gives the same bytes.
class JpegWriter {
 public:
  // Empty when the surface is not an RGB24/ARGB32 image.
  static std::vector<uint8_t> encode(cairo_surface_t* surface, int quality);
};

}  // namespace baker
