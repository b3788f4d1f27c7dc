/*
 * Defines the float geometry types that pass by value, with their arithmetic and hit tests inline,
 * and declares the longer transform and text-reading functions. A rectangle stores an origin and a
 * size, and derives its far edges and middles on each call. Transforms act on points through
 * apply, and concat builds one transform that does the work of two in a single step.
 */
#pragma once

#include <cmath>
#include <string>

namespace engine {

// A point or vector in points (origin bottom-left, y up).
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Exact float comparison: results of different calculations that should agree can still differ
  // in the last bit.
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  float dot(const Vec2& o) const { return x * o.x + y * o.y; }
  static constexpr Vec2 zero() { return {0, 0}; }
};
using Point = Vec2;

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
};

// The edge getters and tests take the size to be non-negative: with a negative width getMaxX()
// lies left of getMinX() and no point is contained.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidY() const { return origin.y + size.height / 2; }
  // All four edges count as inside, so a point on the border shared by two adjacent rectangles is
  // in both.
  bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // Looks for a gap on either axis. Touching edges count as an intersection: x spans 0..10 and
  // 10..20 meet, since 10 < 10 is false.
  bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // The defaults form the identity, which is why identity() can return an empty initializer.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static AffineTransform identity() { return {}; }
  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this applied after `first`: result(p) = this(first(p)).
  AffineTransform concat(const AffineTransform& first) const;
  // Gives the identity when the determinant is zero.
  AffineTransform inverse() const;
  // Returns the axis-aligned box around the transformed corners, which is larger than the shape
  // itself after a rotation: a unit square turned by 45 degrees gives a box about 1.414 wide.
  Rect applyToRect(const Rect& r) const;
};

// Text forms used by property lists: "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Malformed text gives zeros.
Vec2 pointFromString(const std::string& s);
Size sizeFromString(const std::string& s);
Rect rectFromString(const std::string& s);

// 180 degrees gives about 3.14159.
inline float degreesToRadians(float deg) {
  return deg * 0.017453292519943295f;
}
inline float radiansToDegrees(float rad) {
  return rad * 57.29577951308232f;
}

}  // namespace engine
