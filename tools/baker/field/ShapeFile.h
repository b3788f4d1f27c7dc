#pragma once

#include "tools/baker/field/Geometry.h"

#include <string>
#include <vector>

namespace baker {

// One fixture entry of a body: common material values and either polygons or one circle.
struct FixtureSpec {
  double friction = 0.3;
  double density = 1.0;
  double restitution = 0.1;
  bool isSensor = false;
  int categoryBits = 1;
  int maskBits = 65535;
  int groupIndex = 0;
  std::vector<Polygon> polygons;  // POLYGON when not empty
  double radius = 0;              // CIRCLE when polygons is empty
  Pt centre;
};

// A body shape file at 128 points per metre: body name -> anchor point and fixtures.
// Throws std::runtime_error for a polygon that Box2D could not take (concave, > 8 vertices).
class ShapeFile {
 public:
  static constexpr double kPtmRatio = 128.0;

  void addBody(const std::string& name, Pt anchor, const std::vector<FixtureSpec>& fixtures);
  std::string text() const;

 private:
  struct Body {
    std::string name;
    Pt anchor;
    std::vector<FixtureSpec> fixtures;
  };
  std::vector<Body> bodies_;
};

// A circle fixture of the given radius at the origin.
FixtureSpec circleFixture(double radius, double friction = 0.3, double restitution = 0.1,
                          double density = 1.0);

}  // namespace baker
