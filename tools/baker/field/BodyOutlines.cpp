#include "tools/baker/field/BodyOutlines.h"

#include <cmath>

namespace baker::outlines {

Polygon egg() {
  // Eight points on an egg curve: broad below, narrower on top.
  Polygon p;
  const double kPi = 3.14159265358979323846;
  for (int i = 0; i < 8; ++i) {
    const double a = -kPi / 2 + i * kPi / 4;
    const double halfWidth = 29 * (1 - 0.14 * std::sin(a));
    p.push_back({std::round(halfWidth * std::cos(a) * 10) / 10, std::round(35 * std::sin(a) * 10) / 10});
  }
  return geometry::counterClockwise(p);
}

Polygon rock() {
  return geometry::counterClockwise(
      {{-14, -33}, {18, -32}, {35, -12}, {33, 14}, {14, 33}, {-16, 31}, {-35, 10}, {-31, -18}});
}

}  // namespace baker::outlines
