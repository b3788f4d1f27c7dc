// The body shape files: every body the field asks for, convex polygons within Box2D's limit,
// bodies sized to their sprites, and container walls drawn where their bodies are.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/Image.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "tests/assets/AssetTestSupport.h"

namespace {

using engine::ValueMap;
using engine::Vec2;

// The bodies of all these files end up in one map keyed by name, so a name must be unique across
// them; a later file would replace an earlier body.
const std::vector<std::string> kShapeFiles = {
    "map/mapshapes.plist",  "image/ballsshape.plist", "image/lineshape.plist", "image/crystalshape.plist",
    "image/eggshape.plist", "image/rockshape.plist",  "image/petshape.plist"};

// One body as read from a shape file, with the extents of all its fixtures. The extents start
// inverted, so the first point or circle sets both ends; a body without fixtures keeps them
// inverted.
struct Body {
  Vec2 anchor;
  std::vector<std::vector<Vec2>> polygons;
  std::vector<std::pair<Vec2, float>> circles;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

// Takes the cross product of the two edges at each corner, wrapping round at the end, and wants a
// strict left turn everywhere. For (0,0), (2,0), (2,2) the first corner gives 2*2 - 0*0 = 4; the
// same points in reverse give -4 and fail. Three points in a line give 0 and fail too. The upper
// limit of 8 is Box2D's default maximum of polygon vertices.
bool convexCounterClockwise(const std::vector<Vec2>& p) {
  if (p.size() < 3 || p.size() > 8) return false;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return false;
  }
  return true;
}

// Parses every shape file once for the whole suite and keeps the results in static maps the tests
// share. The resources stay in place until the last test ends, since some tests also load sheets
// and pictures.
class ShapeAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets_test::useBakedResources();
    for (const std::string& file : kShapeFiles) {
      const ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(file);
      ratios[file] = root.at("metadata").asValueMap().at("ptm_ratio").asFloat();
      for (const auto& [name, value] : root.at("bodies").asValueMap()) {
        Body body;
        body.anchor = engine::pointFromString(value.asValueMap().at("anchorpoint").asString());
        for (const engine::Value& f : value.asValueMap().at("fixtures").asValueVector()) {
          const ValueMap& fixture = f.asValueMap();
          // Any fixture type other than POLYGON is read as a circle, so it must have a "circle"
          // entry.
          if (fixture.at("fixture_type").asString() == "POLYGON") {
            for (const engine::Value& polygon : fixture.at("polygons").asValueVector()) {
              body.polygons.emplace_back();
              for (const engine::Value& point : polygon.asValueVector())
                body.polygons.back().push_back(engine::pointFromString(point.asString()));
            }
          } else {
            const ValueMap& circle = fixture.at("circle").asValueMap();
            body.circles.push_back(
                {engine::pointFromString(circle.at("position").asString()), circle.at("radius").asFloat()});
          }
        }
        for (const auto& polygon : body.polygons)
          for (Vec2 v : polygon) {
            body.minX = std::min(body.minX, v.x), body.maxX = std::max(body.maxX, v.x);
            body.minY = std::min(body.minY, v.y), body.maxY = std::max(body.maxY, v.y);
          }
        // A circle counts with its full radius: centre (0,0) and radius 35 widen the extents to
        // -35..35 on both axes.
        for (const auto& [c, r] : body.circles) {
          body.minX = std::min(body.minX, c.x - r), body.maxX = std::max(body.maxX, c.x + r);
          body.minY = std::min(body.minY, c.y - r), body.maxY = std::max(body.maxY, c.y + r);
        }
        bodies[name] = body;
      }
    }
  }
  static void TearDownTestSuite() { assets_test::releaseBakedResources(); }

  static std::map<std::string, float> ratios;
  static std::map<std::string, Body> bodies;
};
std::map<std::string, float> ShapeAssets::ratios;
std::map<std::string, Body> ShapeAssets::bodies;

TEST_F(ShapeAssets, EveryFileIsAt128PointsPerMetreAndHasTheBodiesTheFieldAsksFor) {
  for (const std::string& file : kShapeFiles) EXPECT_FLOAT_EQ(ratios[file], 128.0f) << file;
  std::vector<std::string> names = {"crystal_ball", "dragon_egg", "rock_ball", "pet", "line1"};
  // Together with the five above and the two per container below, this makes 35 names.
  for (int i = 1; i <= 6; ++i) names.push_back("ball_" + std::to_string(i));
  for (int i = 1; i <= 12; ++i) {
    names.push_back("map_" + std::to_string(i));
    names.push_back("map_" + std::to_string(i) + "_foot");
  }
  // count() asks without inserting, whereas operator[] would add an empty body under the missing
  // name.
  for (const std::string& name : names) EXPECT_EQ(bodies.count(name), 1u) << name;
}

TEST_F(ShapeAssets, EveryPolygonIsConvexWithAtMostEightVertices) {
  for (const auto& [name, body] : bodies) {
    // Either kind of fixture is enough; a body with neither has no shape to collide with.
    EXPECT_FALSE(body.polygons.empty() && body.circles.empty()) << name << " has no fixture";
    for (const auto& polygon : body.polygons) EXPECT_TRUE(convexCounterClockwise(polygon)) << name;
    for (const auto& circle : body.circles) EXPECT_GT(circle.second, 0) << name;
  }
}

TEST_F(ShapeAssets, BallBodiesMatchTheirSpritesAndLinkAcrossASmallGap) {
  const std::vector<std::string> sheets = {"image/ball_all.plist", "effect/petlovely_anima.plist"};
  // Loaded here because the fixture sets up only the search paths and shape files, while the
  // frames below come from the cache.
  for (const std::string& sheet : sheets)
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  const std::vector<std::pair<std::string, std::string>> bodyToFrame = {{"ball_1", "ball_1.png"},
                                                                        {"ball_2", "ball_2.png"},
                                                                        {"ball_3", "ball_3.png"},
                                                                        {"ball_4", "ball_4.png"},
                                                                        {"ball_5", "ball_5.png"},
                                                                        {"ball_6", "ball_6.png"},
                                                                        {"crystal_ball", "crystal_ball.png"},
                                                                        {"dragon_egg", "dragon_egg.png"},
                                                                        {"rock_ball", "rock.png"},
                                                                        {"pet", "petlovely_1.png"}};
  for (const auto& [bodyName, frameName] : bodyToFrame) {
    const Body& body = bodies[bodyName];
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    ASSERT_NE(frame, nullptr) << frameName;
    const engine::Size size = frame->getOriginalSize();
    // Width and height may each differ from the sprite by up to 2 points, which leaves room for
    // rounding in the outline.
    EXPECT_NEAR(body.maxX - body.minX, size.width, 2.0f) << bodyName;
    EXPECT_NEAR(body.maxY - body.minY, size.height, 2.0f) << bodyName;
    // The anchor puts the body's origin on the middle of the outline it draws.
    EXPECT_NEAR(body.anchor.x * size.width, -body.minX + (size.width - (body.maxX - body.minX)) / 2, 2.0f)
        << bodyName;
    // The expected origin is its distance from the outline's lower edge plus half the slack
    // between sprite and outline. For a sprite 70 high and an outline from -34 to 34 that is 34 +
    // (70 - 68) / 2 = 35, which an anchor of 0.5 meets.
    EXPECT_NEAR(body.anchor.y * size.height, -body.minY + (size.height - (body.maxY - body.minY)) / 2, 2.0f)
        << bodyName;
  }
  // Touching colour balls are under 73 apart, and so are balls with a 2-point gap.
  const float diameter = bodies["ball_1"].maxX - bodies["ball_1"].minX;
  // With the check below, this holds the diameter between 66 and 71: at 70 a gap of 2 makes 72 and
  // still links, at 71 it makes 73 and fails.
  EXPECT_LT(diameter + 2.0f, 73.0f);
  EXPECT_GT(diameter, 66.0f);
}

// Samples the picture inside each wall piece (opaque) and above the floor in the middle of the
// container (clear), so the walls are where the bodies are.
TEST_F(ShapeAssets, ContainerPicturesShowTheirWallsWhereTheBodiesAre) {
  for (int i = 1; i <= 12; ++i) {
    const std::string name = "map_" + std::to_string(i);
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(
        engine::FileUtils::getInstance()->fullPathForFilename("map/" + name + ".png")));
    // The sampling below relies on this exact size for its clamps and for turning the y axis, so a
    // wrong size ends the test.
    ASSERT_EQ(picture.width(), 640);
    ASSERT_EQ(picture.height(), 800);
    for (const auto& polygon : bodies[name].polygons) {
      Vec2 centre;
      // The mean of the corners, which lies inside a convex piece: (0,0), (40,0), (40,20), (0,20)
      // give (20,10).
      for (Vec2 v : polygon) centre = Vec2(centre.x + v.x / polygon.size(), centre.y + v.y / polygon.size());
      // Body coordinates grow upwards and picture rows downwards, so a centre at y = 10 is read
      // from row 789. The clamp moves a centre outside the picture to the nearest edge pixel, so
      // the read stays within bounds.
      const int x = std::clamp(int(centre.x), 0, 639), y = std::clamp(799 - int(centre.y), 0, 799);
      EXPECT_GT(picture.pixelAt(x, y).a, 200) << name << " wall piece at " << centre.x << "," << centre.y;
    }
    // Row 100 in the middle column, 700 up from the bottom; the limit of 120 still admits a faint
    // tint there.
    EXPECT_LT(picture.pixelAt(320, 800 - 700).a, 120) << name << " is not open at the top";
  }
}

}  // namespace
