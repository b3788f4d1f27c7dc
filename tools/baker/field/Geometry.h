#pragma once

#include <vector>

namespace baker {

// A point in field points (x right, y up), as the shape files and the field use them.
struct Pt {
  double x = 0, y = 0;
};
// A convex polygon, counter-clockwise, at most 8 vertices.
using Polygon = std::vector<Pt>;

namespace geometry {

constexpr int kMaxVertices = 8;  // Box2D's b2_maxPolygonVertices

// True when the polygon is strictly convex and counter-clockwise with 3..8 vertices.
bool isConvex(const Polygon& polygon);
// The same polygon counter-clockwise (reversed when it was clockwise).
Polygon counterClockwise(Polygon polygon);

Polygon rectangle(double x0, double y0, double x1, double y1);
// A wall piece of the given thickness centred on the segment a-b.
Polygon thickSegment(Pt a, Pt b, double thickness);
// A regular octagon whose inscribed circle has the radius (covers a round cap or peg).
Polygon octagon(Pt centre, double radius, double turn = 0);
// A thick polyline: one piece per segment and an octagon at every inner joint, so the corners
// are closed.
std::vector<Polygon> thickPolyline(const std::vector<Pt>& points, double thickness);
// Points along an elliptic arc (angles in degrees, counter-clockwise from +x).
std::vector<Pt> arc(Pt centre, double rx, double ry, double fromDegrees, double toDegrees, int segments);

// The x-intervals that the polygon covers on the horizontal line at y (empty when it misses).
bool spanAt(const Polygon& polygon, double y, double& xMin, double& xMax);

}  // namespace geometry
}  // namespace baker
