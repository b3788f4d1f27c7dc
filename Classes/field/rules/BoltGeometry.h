#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// Where a lightning bolt runs and how long its picture is. Points in field coordinates.
class BoltGeometry {
 public:
  enum class Lie { Upright, Lying, Slanted };
  struct Segment {
    engine::Vec2 from, to;
  };
  struct Span {
    float length = 0;
    engine::Vec2 centre;
  };

  // a = whole degrees of |angle| modulo 360: near 0/180 upright, near 90/270 lying.
  static Lie lieOf(float bodyAngleRadians);
  // The bolt along the ball's own upright axis, across the field width (or its height up to 640).
  static Segment mainBolt(const engine::Vec2& ball, float bodyAngleRadians);
  // The cross lightning's second bolt, at right angles to the first.
  static Segment crossBolt(const engine::Vec2& ball, float bodyAngleRadians);
  // Widest pair of points, starting from `span`: a wider pair replaces length and centre.
  static void widen(const std::vector<engine::Vec2>& points, Span& span);
  // From the wall points where possible; with fewer than two of them or a short span, from the
  // balls hit, and then a long span grows by 70 so the picture reaches past the end balls.
  static Span effectSpan(const std::vector<engine::Vec2>& wallPoints,
                         const std::vector<engine::Vec2>& ballPoints, const engine::Vec2& ball);
};
