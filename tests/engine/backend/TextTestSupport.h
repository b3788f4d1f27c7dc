#pragma once

#include <algorithm>

#include "engine/backend/Image.h"
#include "tests/engine/LogCapture.h"

namespace engine::testing {

// The rectangle of pixels whose alpha passes a threshold (x0 > x1 when there is none).
struct InkBounds {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0; }
};

inline InkBounds inkBounds(const Image& image, int minAlpha = 128) {
  InkBounds b;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelAt(x, y).a >= minAlpha) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

}  // namespace engine::testing
