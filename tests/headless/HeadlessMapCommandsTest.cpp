// The driver on the map: opening it, dragging it, pressing level buttons as a player would, and
// the map's part of the dump.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/HeadlessDriver.h"
#include "engine/services/UserDefault.h"
#include "tests/engine/StoreFaults.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

using Json = headless::Json;

using headless_test::error;
using headless_test::ok;

class HeadlessMapCommandsTest : public headless_test::ScriptedGameTest {};

// The back key replaces the map at the next frame, while a map command is still running its
// frames: the command answers an error, never reaches into the map that went away.
TEST_F(HeadlessMapCommandsTest, AMapCommandWhoseMapWentAwayAnswersAnError) {
  for (const char* command : {"press level 2", "press level 300", "scroll -600"}) {
    SCOPED_TRACE(command);
    const std::vector<Json> a = run(std::string("map\nkey back\n") + command + "\ndump\n");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NE(error(a[2]).find("the map went away"), std::string::npos) << a[2];
    EXPECT_EQ(a[3]["scene"], "StartSceneLayer") << a[3];
  }
}

// The disk full after some progress: the level the player picks on the map still opens, since
// the choice travels with the calls and the store only records it.
TEST_F(HeadlessMapCommandsTest, ALevelChosenWhileTheStoreCannotWriteStillOpens) {
  ASSERT_TRUE(MyCCUserDefault::saveLevelRecord(1, {2, 900, 2}));
  ASSERT_TRUE(MyCCUserDefault::saveLevelRecord(2, {1, 0, 0}));
  ASSERT_TRUE(MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 1));
  run("map\nmessage ok\nmessage ok\n");
  engine::UserDefault::destroyInstance();
  storefaults::failWrites(true);
  const std::vector<Json> a = run("press level 2\nmessage ok\npress play\nframes 2\ndump\n");
  storefaults::failWrites(false);
  engine::UserDefault::destroyInstance();
  ASSERT_EQ(a.size(), 5u);
  EXPECT_TRUE(ok(a[0])) << a[0];
  // The one box that says progress could not be saved, closed as a player would.
  EXPECT_TRUE(ok(a[1])) << a[1];
  EXPECT_TRUE(ok(a[2])) << a[2];
  EXPECT_EQ(a[4]["scene"], "GameScene") << a[4];
  EXPECT_EQ(a[4]["field"]["level"], 2) << a[4];
  EXPECT_EQ(MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel), 1);  // not recorded
}

TEST_F(HeadlessMapCommandsTest, ScrollPressLevelAndDumpWalkTheMapAsAPlayerWould) {
  // Two levels only, so level 300 lies beyond them.
  LevelXmlParse::loadLevelFile(std::string(STARVEIL_TEST_DATA_DIR) + "/game/two_levels.xml");
  const std::vector<Json> a =
      run("scroll 10\n"
          "map\n"
          "dump\n"
          "message ok\n"
          "scroll -400\n"
          "scroll 1000\n"
          "press level 365\n"
          "press level 300\n"
          "dump\n"
          "key back\n"
          "dump\n");
  ASSERT_EQ(a.size(), 11u);
  EXPECT_NE(error(a[0]).find("map is not the running scene"), std::string::npos) << a[0];
  ASSERT_TRUE(ok(a[1])) << a[1];

  const Json& fresh = a[2];
  EXPECT_EQ(fresh["scene"], "MapSceneLayer");
  ASSERT_EQ(fresh["map"]["levels"].size(), 364u);
  EXPECT_EQ(fresh["map"]["levels"][0], (Json{{"level", 1}, {"lock", 1}, {"stars", 0}, {"breathing", true}}));
  EXPECT_EQ(fresh["map"]["levels"][1]["lock"], 0);
  EXPECT_EQ(fresh["map"]["ship"]["level"], 1);
  EXPECT_EQ(fresh["map"]["ship"]["sailing"], false);
  EXPECT_EQ(fresh["map"]["scroll"]["offset"], 0.0);
  EXPECT_EQ(fresh["messages"].size(), 1u);
  ASSERT_TRUE(ok(a[3])) << a[3];

  // The finger down 400 points shows the map 400 points further up; up past the start it
  // springs back to the bottom edge.
  ASSERT_TRUE(ok(a[4])) << a[4];
  EXPECT_EQ(a[4]["scroll"]["offset"], -400.0);
  EXPECT_EQ(a[5]["scroll"]["offset"], 0.0);

  EXPECT_NE(error(a[6]).find("no button for level 365"), std::string::npos) << a[6];
  ASSERT_TRUE(ok(a[7])) << a[7];
  EXPECT_EQ(a[8]["dialogs"], Json::array({"ComingsoonDialog"}));
  EXPECT_LT(a[8]["map"]["scroll"]["offset"].get<double>(), -10000);  // dragged up to it
  EXPECT_EQ(a[8]["map"]["dialogOpen"], true);
  ASSERT_TRUE(ok(a[9]));
  EXPECT_EQ(a[10]["dialogs"], Json::array());
  EXPECT_EQ(a[10]["map"]["dialogOpen"], false);

  // Back on the shipped levels, level 1 opens its detail dialog, whose play starts it.
  LevelXmlParse::loadLevelFile(std::string(STARVEIL_RESOURCE_DIR) + "/level/levels.xml");
  const std::vector<Json> b = run("press level 1\ndump\npress play\nframes 2\ndump\n");
  ASSERT_EQ(b.size(), 5u);
  ASSERT_TRUE(ok(b[0])) << b[0];
  EXPECT_EQ(b[1]["dialogs"], Json::array({"LevelDetailDialog"}));
  ASSERT_TRUE(ok(b[2])) << b[2];
  EXPECT_EQ(b[4]["scene"], "GameScene");
  EXPECT_EQ(b[4]["field"]["level"], 1);
}

}  // namespace
