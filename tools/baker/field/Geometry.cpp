/*
 * Builds and checks the convex polygons that make up walls and round parts, in coordinates with y
 * up. The shape builders return counter-clockwise corners, because isConvex accepts no other
 * order. Points from arc can go into thickPolyline, which turns a line into thickSegment pieces
 * with octagon joints. spanAt goes the other way and reads a polygon's extent at one height. The
 * functions share no state.
 */
#include "tools/baker/field/Geometry.h"
#include "tools/baker/common/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace baker::geometry {

namespace {
// Positive when the way from o over a to b turns left: (0,0), (1,0), (1,1) gives 1. Zero means the
// three points are in line.
double cross(Pt o, Pt a, Pt b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
// Shoelace sum: positive for counter-clockwise corners, negative for clockwise ones.
double signedArea(const Polygon& p) {
  double area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}
}  // namespace

bool isConvex(const Polygon& p) {
  if (p.size() < 3 || p.size() > static_cast<size_t>(kMaxVertices)) return false;
  for (size_t i = 0; i < p.size(); ++i) {
    // Every turn left, and no two vertices closer than Box2D would weld (0.5 point is plenty).
    if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 1e-6) return false;
    if (std::hypot(p[i].x - p[(i + 1) % p.size()].x, p[i].y - p[(i + 1) % p.size()].y) < 0.5) return false;
  }
  return signedArea(p) > 0;
}

Polygon counterClockwise(Polygon polygon) {
  if (signedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  return polygon;
}

Polygon rectangle(double x0, double y0, double x1, double y1) {
  return {{std::min(x0, x1), std::min(y0, y1)},
          {std::max(x0, x1), std::min(y0, y1)},
          {std::max(x0, x1), std::max(y0, y1)},
          {std::min(x0, x1), std::max(y0, y1)}};
}

Polygon thickSegment(Pt a, Pt b, double thickness) {
  // a and b must differ, since the length is a divisor. The normal is scaled to half the
  // thickness, so the wall reaches equally far to both sides.
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double nx = -(b.y - a.y) / len * thickness / 2, ny = (b.x - a.x) / len * thickness / 2;
  return counterClockwise(
      {{a.x + nx, a.y + ny}, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}});
}

Polygon octagon(Pt centre, double radius, double turn) {
  // The corners lie further out than the sides, so the radius is stretched until the sides touch
  // the circle: 10 becomes about 10.82.
  const double r = radius / std::cos(kPi / 8);
  Polygon p;
  for (int i = 0; i < 8; ++i) {
    const double a = kPi / 8 + i * kPi / 4 + turn;
    p.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return p;
}

std::vector<Polygon> thickPolyline(const std::vector<Pt>& points, double thickness) {
  std::vector<Polygon> pieces;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    pieces.push_back(thickSegment(points[i], points[i + 1], thickness));
  // Inner points alone get an octagon, so the two ends stay flat. Three points give two segments
  // and one octagon; fewer than two points give nothing.
  for (size_t i = 1; i + 1 < points.size(); ++i) pieces.push_back(octagon(points[i], thickness / 2));
  return pieces;
}

std::vector<Pt> arc(Pt centre, double rx, double ry, double fromDegrees, double toDegrees, int segments) {
  std::vector<Pt> points;
  // Both ends are included, so there are segments + 1 points. segments must be at least 1.
  for (int i = 0; i <= segments; ++i) {
    const double a = (fromDegrees + (toDegrees - fromDegrees) * i / segments) * kPi / 180;
    points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return points;
}

bool spanAt(const Polygon& p, double y, double& xMin, double& xMax) {
  bool hit = false;
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    // Skips edges that lie wholly above or below the line, and level edges. A level edge exactly
    // on the line counts with its full width.
    if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) {
      if (a.y == y && b.y == y) {
        xMin = hit ? std::min({xMin, a.x, b.x}) : std::min(a.x, b.x);
        xMax = hit ? std::max({xMax, a.x, b.x}) : std::max(a.x, b.x);
        hit = true;
      }
      continue;
    }
    // Level edges are gone by now, so the divisor is not zero. The edge (0,0) to (4,8) at y 2
    // gives x 1. The first hit sets both limits and later ones widen them; without a hit they stay
    // untouched.
    const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    xMin = hit ? std::min(xMin, x) : x;
    xMax = hit ? std::max(xMax, x) : x;
    hit = true;
  }
  return hit;
}

}  // namespace baker::geometry
