/*
 * Works out lightning lines from a ball's position and angle, and the length and centre of the
 * picture from the points that were hit. Both bolts first sort the angle with lieOf, and only a
 * slanted ball needs a tangent. effectSpan starts at the ball with length 0 and lets widen stretch
 * it, first over the wall points and then, if needed, over the balls.
 */
#include "Classes/field/rules/BoltGeometry.h"

#include <cmath>
#include <cstdlib>

#include "Classes/field/FieldConstants.h"

namespace {
constexpr float kBoltReach = 640.0f;
constexpr float kShortSpan = 70.0f;
}  // namespace

BoltGeometry::Lie BoltGeometry::lieOf(float bodyAngleRadians) {
  // The cast drops the fraction and abs the sign, so 4.9 degrees counts as 4 and is upright, and
  // -90 lies like 90.
  const int a = std::abs(static_cast<int>(bodyAngleRadians * field::kRadToDeg)) % 360;
  if (a <= 4 || (a >= 176 && a <= 184) || a >= 356) return Lie::Upright;
  if ((a >= 86 && a <= 94) || (a >= 266 && a <= 274)) return Lie::Lying;
  return Lie::Slanted;
}

BoltGeometry::Segment BoltGeometry::mainBolt(const engine::Vec2& p, float theta) {
  switch (lieOf(theta)) {
    case Lie::Upright:
      return {{p.x, 0}, {p.x, kBoltReach}};
    case Lie::Lying:
      return {{0, p.y}, {kBoltReach, p.y}};
    case Lie::Slanted:
      break;
  }
  // Follows the ball's axis to x = 0 and x = 640. A ball at (320, 400) turned by 45 degrees gives
  // (0, 720) to (640, 80).
  return {{0, p.y + p.x / std::tan(theta)}, {kBoltReach, p.y + (kBoltReach - p.x) / std::tan(-theta)}};
}

BoltGeometry::Segment BoltGeometry::crossBolt(const engine::Vec2& p, float theta) {
  switch (lieOf(theta)) {
    case Lie::Upright:
      return {{0, p.y}, {kBoltReach, p.y}};
    case Lie::Lying:
      return {{p.x, 0}, {p.x, kBoltReach}};
    case Lie::Slanted:
      break;
  }
  // The tangent of the complement gives the perpendicular: the same ball at 45 degrees gives (0,
  // 80) to (640, 720).
  const float t = std::tan(static_cast<float>(M_PI / 2) - theta);
  return {{0, p.y - p.x / t}, {kBoltReach, p.y + (kBoltReach - p.x) / t}};
}

void BoltGeometry::widen(const std::vector<engine::Vec2>& points, Span& span) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      const float d = points[i].distance(points[j]);
      if (d > span.length) {
        span.length = d;
        span.centre = (points[i] + points[j]) * 0.5f;
      }
    }
  }
}

BoltGeometry::Span BoltGeometry::effectSpan(const std::vector<engine::Vec2>& wallPoints,
                                            const std::vector<engine::Vec2>& ballPoints,
                                            const engine::Vec2& ball) {
  Span span;
  span.centre = ball;
  widen(wallPoints, span);
  // Walls 50 apart and balls 100 apart give a length of 170 centred between the balls; with balls
  // 40 apart the walls' 50 stays.
  if (wallPoints.size() < 2 || span.length < kShortSpan) {
    widen(ballPoints, span);
    if (span.length > kShortSpan) span.length += kShortSpan;
  }
  return span;
}
