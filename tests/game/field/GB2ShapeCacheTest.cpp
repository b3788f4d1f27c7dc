/*
 * Loads shape files into the shared cache, hangs the named shapes on bodies of a real Box2D world
 * and reads back the resulting fixtures. Small test files cover parsing, scaling by the
 * points-per-metre ratio, replacement by a later file and the refusal of bad input, with captured
 * log lines as the evidence for refusals. The last test reads the game's own baked files instead
 * and is skipped when they are absent. A file has to be loaded before its shapes can be asked for,
 * and because the cache is shared it is emptied around each test.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "Classes/field/GB2ShapeCache.h"
#include "game/support/GameTestSupport.h"

namespace {

class GB2ShapeCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests pass bare file names, which are looked up under this folder.
    GameTestSupport::useResourceRoot(GameTestSupport::testDataDir() + "/game/shapes");
    cache()->clearForTests();
  }
  // The cache outlives the test object, so shapes left in it would make a later hasShape or
  // fixture check pass or fail for the wrong reason.
  void TearDown() override { cache()->clearForTests(); }
  static GB2ShapeCache* cache() { return GB2ShapeCache::sharedGB2ShapeCache(); }

  // A body with the named shape's fixtures, in creation order (Box2D lists them newest first).
  std::vector<b2Fixture*> fixturesOf(const std::string& name) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world_.CreateBody(&def);
    cache()->addFixturesToBody(body, name);
    std::vector<b2Fixture*> list;
    // Inserting at the front turns the list round: circle, triangle, square comes back as square,
    // triangle, circle, so index 0 is the first fixture created.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) list.insert(list.begin(), f);
    return list;
  }

  // Built anew for each test. It owns the bodies, so the fixture pointers handed out by fixturesOf
  // stay good until the test ends.
  b2World world_{b2Vec2(0, -10)};
};

TEST_F(GB2ShapeCacheTest, ReadsPolygonsAndCirclesInFileOrderWithCommonValues) {
  ASSERT_TRUE(cache()->addShapesWithFile("shapes_128.plist"));
  EXPECT_FLOAT_EQ(cache()->getPtmRatio(), 128);
  EXPECT_EQ(cache()->anchorPointForShape("mixed"), engine::Vec2(0.5f, 0.25f));

  auto fixtures = fixturesOf("mixed");
  ASSERT_EQ(fixtures.size(), 3u);
  ASSERT_EQ(fixtures[0]->GetType(), b2Shape::e_polygon);
  ASSERT_EQ(fixtures[1]->GetType(), b2Shape::e_polygon);
  ASSERT_EQ(fixtures[2]->GetType(), b2Shape::e_circle);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(fixtures[i]->GetFriction(), 0.3f);
    EXPECT_FLOAT_EQ(fixtures[i]->GetDensity(), 2.0f);
    EXPECT_FLOAT_EQ(fixtures[i]->GetRestitution(), 0.1f);
    EXPECT_TRUE(fixtures[i]->IsSensor());
    EXPECT_EQ(fixtures[i]->GetFilterData().categoryBits, 2);
    EXPECT_EQ(fixtures[i]->GetFilterData().maskBits, 0xffff);
    EXPECT_EQ(fixtures[i]->GetFilterData().groupIndex, -3);
    // The callback value 7 is not handed to the Box2D fixture; it can be read only from the
    // cache's own definition, as done at the end of this test.
    EXPECT_EQ(fixtures[i]->GetUserData().pointer, 0u);
  }
  auto* square = static_cast<b2PolygonShape*>(fixtures[0]->GetShape());
  ASSERT_EQ(square->m_count, 4);
  EXPECT_FLOAT_EQ(square->m_centroid.x, 0.25f);  // 32 points at 128 points per metre
  EXPECT_FLOAT_EQ(square->m_centroid.y, 0.25f);
  EXPECT_EQ(static_cast<b2PolygonShape*>(fixtures[1]->GetShape())->m_count, 3);

  auto* circle = static_cast<b2CircleShape*>(fixtures[2]->GetShape());
  // At 128 points per metre this is a radius of 32 points, with the centre 16 points right of the
  // body's origin and 16 below it.
  EXPECT_FLOAT_EQ(circle->m_radius, 0.25f);
  EXPECT_FLOAT_EQ(circle->m_p.x, 0.125f);
  EXPECT_FLOAT_EQ(circle->m_p.y, -0.125f);
  // The circle's friction, sensor flag and filter differ from the polygons', so the common values
  // belong to a group of fixtures and not to the whole body.
  EXPECT_FLOAT_EQ(fixtures[2]->GetFriction(), 0.9f);
  EXPECT_FALSE(fixtures[2]->IsSensor());
  EXPECT_EQ(fixtures[2]->GetFilterData().categoryBits, 4);
  EXPECT_EQ(fixtures[2]->GetFilterData().groupIndex, 2);

  const GB2ShapeCache::BodyDef* def = cache()->bodyDef("mixed");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->fixtures[0].callbackData, 7);
  EXPECT_EQ(def->fixtures[2].callbackData, 0);  // key absent
}

TEST_F(GB2ShapeCacheTest, HalfTheRatioGivesTwiceTheSizeAndFormatIsIgnored) {
  ASSERT_TRUE(cache()->addShapesWithFile("shapes_64_format2.plist"));
  EXPECT_FLOAT_EQ(cache()->getPtmRatio(), 64);
  auto fixtures = fixturesOf("mixed");
  ASSERT_EQ(fixtures.size(), 3u);
  // The same 32 points now give 32 / 64 = 0.5 m, against 32 / 128 = 0.25 m in the test above.
  EXPECT_FLOAT_EQ(static_cast<b2PolygonShape*>(fixtures[0]->GetShape())->m_centroid.x, 0.5f);
  EXPECT_FLOAT_EQ(static_cast<b2CircleShape*>(fixtures[2]->GetShape())->m_radius, 0.5f);
}

TEST_F(GB2ShapeCacheTest, LaterFileReplacesBodyAndFaultyFixturesAreRefused) {
  ASSERT_TRUE(cache()->addShapesWithFile("shapes_128.plist"));
  // Capture starts after the first file is in, so the lines counted below come from the second
  // one.
  GameTestSupport::LogCapture log;
  ASSERT_TRUE(cache()->addShapesWithFile("shapes_later.plist"));
  EXPECT_EQ(cache()->anchorPointForShape("ball_1"), engine::Vec2(0.4f, 0.6f));
  EXPECT_EQ(fixturesOf("ball_1").size(), 2u);
  EXPECT_TRUE(cache()->hasShape("mixed"));  // untouched by the second file

  // Nine corners, a collinear triangle, a welded polygon, an unknown type and a negative radius
  // add nothing; the octagon and the circle with a negative density (read as 0) remain.
  auto faulty = fixturesOf("faulty");
  ASSERT_EQ(faulty.size(), 2u);
  // Eight is Box2D's usual limit for polygon corners, so the octagon just fits and the
  // nine-cornered shape is one over.
  EXPECT_EQ(static_cast<b2PolygonShape*>(faulty[0]->GetShape())->m_count, 8);
  EXPECT_EQ(faulty[1]->GetDensity(), 0.0f);
  EXPECT_TRUE(log.contains("has 9 vertices"));
  EXPECT_TRUE(log.contains("unknown fixture_type 'EDGE'"));
  // Six lines match the five refused fixtures plus the negative density that was read as 0.
  EXPECT_EQ(log.count("'faulty'"), 6);
  for (const std::string& line : log.lines())
    EXPECT_NE(line.find("shapes_later.plist"), std::string::npos) << line;
}

TEST_F(GB2ShapeCacheTest, UnknownNameGivesNoFixtureAndZeroAnchor) {
  ASSERT_TRUE(cache()->addShapesWithFile("shapes_128.plist"));
  EXPECT_TRUE(fixturesOf("no_such_body").empty());
  EXPECT_EQ(cache()->anchorPointForShape("no_such_body"), engine::Vec2(0, 0));
  // There is no result to compare here; the test passes if the call returns without a crash.
  cache()->addFixturesToBody(nullptr, "mixed");  // no body: nothing happens
}

TEST_F(GB2ShapeCacheTest, MissingMalformedOrZeroRatioFileAddsNothingAndLogsOnce) {
  for (const std::string file : {"no_such_file.plist", "malformed.plist", "shapes_zero_ratio.plist"}) {
    // A new capture for each file keeps the count of exactly one line from adding up over the
    // loop.
    GameTestSupport::LogCapture log;
    EXPECT_FALSE(cache()->addShapesWithFile(file)) << file;
    EXPECT_EQ(log.lines().size(), 1u) << file;
    EXPECT_EQ(log.count(file), 1) << file;
    EXPECT_FALSE(cache()->hasShape("ball_1")) << file;
  }
}

// Box2D aborts when fixtures are created inside its callbacks; the cache refuses instead.
TEST_F(GB2ShapeCacheTest, RefusesToAddFixturesWhileTheWorldSteps) {
  ASSERT_TRUE(cache()->addShapesWithFile("shapes_128.plist"));
  struct Listener : b2ContactListener {
    void BeginContact(b2Contact* contact) override {
      // Box2D keeps the world locked during this callback, so the call arrives at just the moment
      // when a fixture may not be created.
      cache()->addFixturesToBody(contact->GetFixtureA()->GetBody(), "ball_1");
      ++contacts;
    }
    int contacts = 0;
  } listener;
  world_.SetContactListener(&listener);
  b2BodyDef groundDef;
  b2PolygonShape box;
  box.SetAsBox(2, 0.1f);
  world_.CreateBody(&groundDef)->CreateFixture(&box, 0);
  b2BodyDef ballDef;
  ballDef.type = b2_dynamicBody;
  // The ball's lowest point is at 0.25 and the ground's top at 0.1. Falling 0.15 m at gravity 10
  // takes about 0.17 s, some ten steps, well within the 60 allowed below.
  ballDef.position.Set(0, 0.5f);
  b2CircleShape round;
  round.m_radius = 0.25f;
  world_.CreateBody(&ballDef)->CreateFixture(&round, 1);
  GameTestSupport::LogCapture log;
  for (int i = 0; i < 60 && listener.contacts == 0; ++i) world_.Step(1.0f / 60, 8, 3);
  // The listener is a local and dies before world_, so the world must not keep its address.
  world_.SetContactListener(nullptr);
  // Without a contact the next check would compare 0 with 0 and prove nothing.
  ASSERT_GT(listener.contacts, 0);
  EXPECT_EQ(log.count("while the world is stepping"), listener.contacts);
}

// The baked shape files, read in the loading scene's order, define every name the field asks for.
TEST_F(GB2ShapeCacheTest, BakedShapeFilesDefineEveryBodyTheFieldUses) {
  const char* files[] = {"map/mapshapes.plist",      "image/ballsshape.plist", "image/lineshape.plist",
                         "image/crystalshape.plist", "image/eggshape.plist",   "image/rockshape.plist",
                         "image/petshape.plist"};
  for (const char* f : files) {
    if (!GameTestSupport::hasBakedFile(f)) GTEST_SKIP() << "assets not baked: " << f;
  }
  GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
  GameTestSupport::LogCapture log;
  for (const char* f : files) EXPECT_TRUE(cache()->addShapesWithFile(f)) << f;
  // The message is built only when the check fails, and then there is at least one line for
  // front() to return.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  EXPECT_FLOAT_EQ(cache()->getPtmRatio(), 128);
  std::vector<std::string> names = {"crystal_ball", "dragon_egg", "rock_ball", "pet", "line1"};
  for (int c = 1; c <= 6; ++c) names.push_back("ball_" + std::to_string(c));
  for (int m = 1; m <= 12; ++m) {
    names.push_back("map_" + std::to_string(m));
    names.push_back("map_" + std::to_string(m) + "_foot");
  }
  // Each name gets a body of its own, so a missing or empty shape is reported by name and the loop
  // carries on with the rest.
  for (const auto& name : names) EXPECT_FALSE(fixturesOf(name).empty()) << name;
}

}  // namespace
