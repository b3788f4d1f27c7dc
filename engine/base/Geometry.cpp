/*
 * Composes, inverts and applies 2D affine transforms, and reads points, sizes and rectangles out
 * of text. The text readers share one scanner that flattens the text to a list of floats, so they
 * pick values by position and ignore how the braces nest.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine {

AffineTransform AffineTransform::concat(const AffineTransform& f) const {
  AffineTransform r;
  r.a = a * f.a + c * f.b;
  r.b = b * f.a + d * f.b;
  r.c = a * f.c + c * f.d;
  r.d = b * f.c + d * f.d;
  // f's translation passes through this linear part before this translation is added: a scale by 2
  // after a move by (3, 0) gives tx = 2 * 3 + 0 = 6.
  r.tx = a * f.tx + c * f.ty + tx;
  r.ty = b * f.tx + d * f.ty + ty;
  return r;
}

AffineTransform AffineTransform::inverse() const {
  float det = a * d - b * c;
  // A zero determinant, such as from a zero scale, has no inverse; identity avoids the division by
  // zero.
  if (det == 0) return identity();
  float inv = 1.0f / det;
  AffineTransform r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // The inverse translation is the negated offset passed through the inverse linear part: scale 2
  // with tx 6 gives (0 - 2 * 6) / 4 = -3.
  r.tx = (c * ty - d * tx) * inv;
  r.ty = (b * tx - a * ty) * inv;
  return r;
}

Rect AffineTransform::applyToRect(const Rect& rc) const {
  Vec2 p[4] = {apply({rc.getMinX(), rc.getMinY()}), apply({rc.getMaxX(), rc.getMinY()}),
               apply({rc.getMinX(), rc.getMaxY()}), apply({rc.getMaxX(), rc.getMaxY()})};
  // After a rotation or a flip any corner can be the extreme one, so all four are compared.
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (auto& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

namespace {
// Every number in the text, in order: braces and commas only separate them.
std::vector<float> numbersIn(const std::string& s) {
  std::vector<float> out;
  const char* p = s.c_str();
  while (*p) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
      char* end = nullptr;
      float v = std::strtof(p, &end);
      // A lone sign or dot is no number and strtof does not advance; without this step the loop
      // would never end.
      if (end == p) {
        ++p;
        continue;
      }
      out.push_back(v);
      p = end;
    } else {
      ++p;
    }
  }
  return out;
}
}  // namespace

Vec2 pointFromString(const std::string& s) {
  auto n = numbersIn(s);
  if (n.size() < 2) return {};
  return {n[0], n[1]};
}

Size sizeFromString(const std::string& s) {
  auto n = numbersIn(s);
  if (n.size() < 2) return {};
  return {n[0], n[1]};
}

Rect rectFromString(const std::string& s) {
  auto n = numbersIn(s);
  if (n.size() < 4) return {};
  return {n[0], n[1], n[2], n[3]};
}

}  // namespace engine
