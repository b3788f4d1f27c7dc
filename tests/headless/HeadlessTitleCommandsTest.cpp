// The title screen through the driver, as a player meets it: launch, the day's award, the
// switches, play through the loading scene to the map, settings over a level, and the back
// key that ends the game.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/HeadlessDriver.h"
#include "engine/resources/TextureCache.h"
#include "engine/services/Today.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

using Json = headless::Json;

// Adds the real scene flow through its base class, so a press or a launch leads to the next screen
// as in the game.
class HeadlessTitleTest : public headless_test::ScriptedGameTest {
 protected:
  void SetUp() override {
    ScriptedGameTest::SetUp();
    // Comes after the base setup, which empties the store and launches. The award date and the
    // eggs get a known start, so the egg count in the dump comes from the test's own launches.
    MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, "");
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, 1, 0);
  }
  void TearDown() override {
    // Removes the date a script has set, so the next test doesn't run on it.
    engine::Today::clear();
    ScriptedGameTest::TearDown();
  }
};

// The set date drives the award: 20270101 and 20270102 each give one, a second launch on the same
// day gives none.
TEST_F(HeadlessTitleTest, DatesDecideTheAwardAndPlayReachesTheMap) {
  const std::vector<Json> a =
      run("date 20270101\n"
          "launch\n"
          "message ok\n"
          "launch\n"         // the same day: nothing
          "date 20270102\n"  // the next day
          "launch\n"
          "message ok\n"
          "date 20261231\n"  // the clock set back
          "launch\n"
          "press setMusic\n"
          "dump\n"
          "press playgame\n"
          "frames 3\n"
          "dump\n"
          "date 2027-1-1\n");
  ASSERT_EQ(a.size(), 15u);
  EXPECT_EQ(a[0]["date"], "20270101");
  EXPECT_EQ(a[1]["scene"], "StartSceneLayer");
  EXPECT_EQ(a[1]["title"]["dailyAward"], true);
  EXPECT_EQ(a[3]["title"]["dailyAward"], false);
  EXPECT_EQ(a[5]["title"]["dailyAward"], true);
  // The day differs from the last award's but lies before it, so a different date alone is not
  // enough.
  EXPECT_EQ(a[8]["title"]["dailyAward"], false);
  ASSERT_TRUE(a[9].value("ok", false)) << a[9];
  const Json& title = a[10]["title"];
  EXPECT_EQ(title["music"], false);
  EXPECT_EQ(title["musicPicture"], "startscene_music_disable.png");
  EXPECT_EQ(title["sounds"], true);
  // The total after both awards; the launches without one add nothing.
  EXPECT_EQ(a[10]["eggs"], 10);
  EXPECT_EQ(a[13]["scene"], "MapSceneLayer") << "through the loading scene";
  // The default is true, so an answer that lacks "ok" fails here as well.
  EXPECT_FALSE(a[14].value("ok", true));
}

TEST_F(HeadlessTitleTest, TheSettingsPanelOverALevelShowsItsSwitches) {
  // The 40 frames let the panel finish opening before its switch is pressed. The dump then has to
  // show the dialog, the switched state with its matching picture, and the field paused beneath.
  const std::vector<Json> a =
      run("level 1\n"
          "press showSetting\n"
          "frames 40\n"
          "press setSounds\n"
          "dump\n");
  ASSERT_EQ(a.size(), 5u);
  ASSERT_TRUE(a[3].value("ok", false)) << a[3];
  const Json& dump = a[4];
  EXPECT_EQ(dump["dialogs"], Json::array({"SettingLayer"}));
  EXPECT_EQ(dump["setting"]["sounds"], false);
  EXPECT_EQ(dump["setting"]["soundsPicture"], "startscene_sounds_disable.png");
  EXPECT_EQ(dump["field"]["paused"], true);
}

TEST_F(HeadlessTitleTest, TheBackKeyOnTheTitleEndsTheScript) {
  // Starts at -1, so the 0 expected below proves that the run really reported its count.
  int errors = -1;
  const std::vector<Json> a = run("date 20270101\nlaunch\nmessage ok\nkey back\ndump\n", &errors);
  // Date, launch, message and back key answer; the dump behind them gets no answer.
  ASSERT_EQ(a.size(), 4u) << "nothing is read after the game ended";
  EXPECT_EQ(a[3]["quit"], true);
  EXPECT_EQ(errors, 0);
}

}  // namespace
