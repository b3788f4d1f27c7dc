/*
 * Collects bodies with their fixtures and writes them as one plist. addBody checks all fixtures
 * before it stores the body, so text needs no checks of its own. Call addBody for each body first
 * and text afterwards; text changes nothing and can be called again. An empty polygon list is what
 * marks a fixture as a circle, both in the check and in the output.
 */
#include "tools/baker/field/ShapeFile.h"

#include "tools/baker/common/PlistWriter.h"

#include <stdexcept>

namespace baker {

namespace {
// Joins x and y in braces, the form used for anchors, circle centres and vertices alike.
std::string point(Pt p) {
  return "{" + PlistWriter::formatReal(p.x) + "," + PlistWriter::formatReal(p.y) + "}";
}
}  // namespace

// Leaves the polygons empty, which makes it a circle, and keeps the default centre (0, 0).
FixtureSpec circleFixture(double radius, double friction, double restitution, double density) {
  FixtureSpec f;
  f.radius = radius;
  f.friction = friction;
  f.restitution = restitution;
  f.density = density;
  return f;
}

void ShapeFile::addBody(const std::string& name, Pt anchor, const std::vector<FixtureSpec>& fixtures) {
  for (const FixtureSpec& f : fixtures) {
    // The radius matters for circles alone; a fixture with polygons may leave it at 0.
    if (f.polygons.empty() && f.radius <= 0)
      throw std::runtime_error("body " + name + ": circle without radius");
    for (const Polygon& p : f.polygons) {
      if (!geometry::isConvex(p))
        throw std::runtime_error("body " + name + ": polygon not convex or over 8 vertices (" +
                                 std::to_string(p.size()) + " vertices)");
    }
  }
  // Reached when every fixture has passed, so a throw leaves the earlier bodies as they were. The
  // name becomes a dictionary key in text and should be unique.
  bodies_.push_back({name, anchor, fixtures});
}

std::string ShapeFile::text() const {
  PlistWriter plist;
  plist.beginDict();
  plist.key("bodies");
  plist.beginDict();
  for (const Body& body : bodies_) {
    plist.key(body.name);
    plist.beginDict();
    plist.key("anchorpoint");
    plist.string(point(body.anchor));
    plist.key("fixtures");
    plist.beginArray();
    for (const FixtureSpec& f : body.fixtures) {
      plist.beginDict();
      plist.key("density");
      plist.real(f.density);
      plist.key("filter_categoryBits");
      plist.integer(f.categoryBits);
      plist.key("filter_groupIndex");
      plist.integer(f.groupIndex);
      plist.key("filter_maskBits");
      plist.integer(f.maskBits);
      plist.key("fixture_type");
      plist.string(f.polygons.empty() ? "CIRCLE" : "POLYGON");
      plist.key("friction");
      plist.real(f.friction);
      plist.key("isSensor");
      plist.boolean(f.isSensor);
      plist.key("restitution");
      plist.real(f.restitution);
      plist.key("userdataCbValue");
      plist.integer(0);
      if (f.polygons.empty()) {
        plist.key("circle");
        plist.beginDict();
        plist.key("position");
        plist.string(point(f.centre));
        plist.key("radius");
        plist.real(f.radius);
        plist.endDict();
      } else {
        plist.key("polygons");
        plist.beginArray();
        // One fixture can hold several polygons, each written as its own array of points. They
        // share the fixture's material and filter values.
        for (const Polygon& p : f.polygons) {
          plist.beginArray();
          for (Pt v : p) plist.string(point(v));
          plist.endArray();
        }
        plist.endArray();
      }
      plist.endDict();
    }
    plist.endArray();
    plist.endDict();
  }
  plist.endDict();
  plist.key("metadata");
  plist.beginDict();
  plist.key("format");
  plist.integer(1);
  // Lets a reader turn points into metres: at 128, a length of 256 points is 2 metres. The
  // coordinates above are written in points, not converted.
  plist.key("ptm_ratio");
  plist.real(kPtmRatio);
  plist.endDict();
  plist.endDict();
  return plist.text();
}

}  // namespace baker
