// The body shape files of everything that moves in the field.

#include "tools/baker/field/BodyShapeUnits.h"

#include "tools/baker/field/BodyOutlines.h"
#include "tools/baker/field/ShapeFile.h"

namespace baker {

namespace {

// Matches outlines whose origin is the sprite centre.
constexpr Pt kCentre{0.5, 0.5};

void writeShapes(BakeContext& context, const std::string& path, const ShapeFile& file,
                 const std::string& usedBy) {
  context.writeText(path, file.text(), usedBy);
}

// The outline becomes a single polygon, so it should be convex with at most eight points, Box2D's
// default limit; egg() and rock() use all eight.
FixtureSpec polygonFixture(const Polygon& p, double friction, double restitution) {
  FixtureSpec f;
  f.polygons = {p};
  f.friction = friction;
  f.restitution = restitution;
  return f;
}

}  // namespace

void bakeBodyShapes(BakeContext& context) {
  ShapeFile balls;
  // Counts from 1 to match the sheet's frame names. The body radius of 35 is half a point under
  // the drawn 35.5, so touching balls, 70 apart, overlap by 1 in the picture.
  for (int i = 1; i <= 6; ++i)
    balls.addBody("ball_" + std::to_string(i), kCentre, {circleFixture(outlines::kBallRadius, 0.3, 0.1)});
  writeShapes(context, "image/ballsshape.plist", balls,
              "GB2ShapeCache: colour balls ball_1..ball_6 (also reward balls, black hole, netted ball)");

  // The link piece rides on a kinematic body among the balls: it must touch nothing.
  ShapeFile line;
  FixtureSpec link = polygonFixture(geometry::rectangle(0, -12, 72, 12), 0, 0);
  // A sensor gives no push but can still report overlaps; the zero mask is what filters those
  // contacts out too.
  link.isSensor = true;
  link.maskBits = 0;
  link.density = 0;
  line.addBody("line1", {0, 0.5}, {link});
  writeShapes(context, "image/lineshape.plist", line, "GB2ShapeCache: line1, the link of a drawn chain");

  ShapeFile crystal;
  crystal.addBody("crystal_ball", kCentre, {circleFixture(outlines::kBallRadius, 0.3, 0.1)});
  writeShapes(context, "image/crystalshape.plist", crystal, "GB2ShapeCache: crystal_ball, the goods carrier");

  ShapeFile egg;
  egg.addBody("dragon_egg", kCentre, {polygonFixture(outlines::egg(), 0.4, 0.1)});
  writeShapes(context, "image/eggshape.plist", egg, "GB2ShapeCache: dragon_egg");

  ShapeFile rock;
  // The rock picture is drawn from this same outline, so editing it changes both. The egg picture
  // has its own curve and must be adjusted separately when egg() changes.
  rock.addBody("rock_ball", kCentre, {polygonFixture(outlines::rock(), 0.6, 0.05)});
  writeShapes(context, "image/rockshape.plist", rock, "GB2ShapeCache: rock_ball");

  ShapeFile pet;
  pet.addBody("pet", kCentre, {circleFixture(outlines::kBallRadius, 0.3, 0.2)});
  writeShapes(context, "image/petshape.plist", pet, "GB2ShapeCache: pet (lovely and evil pets)");
}

}  // namespace baker
