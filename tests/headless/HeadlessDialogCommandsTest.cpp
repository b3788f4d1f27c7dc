// The driver's commands for screens: press by selector name through a real touch, message ok,
// bot inside a script, and the dump's scene, dialogs, messages, eggs and props.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/HeadlessDriver.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/UserDefault.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

using Json = headless::Json;

using headless_test::error;
using headless_test::ok;

class HeadlessDialogCommandsTest : public headless_test::ScriptedGameTest {};

TEST_F(HeadlessDialogCommandsTest, PressFindsButtonsByTheirSelectorAndNamesTheVisibleOnes) {
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, 1, 7);
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, 2, 3);
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, 4, 0);
  const std::vector<Json> a =
      run("level 1\n"
          "press nothing\n"
          "press showSetting\n"  // a button built in code: the settings panel opens
          "key back\n"           // and closes again
          "seconds 1\n"
          "press useMagicFinger\n"  // a layout's button
          "message ok\n"
          "message maybe\n"
          "dump\n");
  ASSERT_EQ(a.size(), 9u);
  ASSERT_TRUE(ok(a[0])) << a[0];
  EXPECT_FALSE(ok(a[1]));
  for (const char* name :
       {"useFireDragon", "useMagicFinger", "useMagicBrush", "useMoreChains", "showSetting"}) {
    EXPECT_NE(error(a[1]).find(name), std::string::npos) << name << " in " << a[1];
  }
  ASSERT_TRUE(ok(a[2])) << a[2];
  ASSERT_TRUE(ok(a[5])) << a[5];
  EXPECT_EQ(a[5]["pressed"], "useMagicFinger");
  EXPECT_GE(a[5]["frames"].get<int>(), 2);  // down, then up a frame later
  EXPECT_NE(error(a[6]).find("no message box"), std::string::npos);
  EXPECT_NE(error(a[7]).find("usage: message ok"), std::string::npos);
  const Json& dump = a[8];
  EXPECT_EQ(dump["scene"], "GameScene");
  EXPECT_EQ(dump["messages"], Json::array());
  EXPECT_EQ(dump["eggs"], 7);
  EXPECT_EQ(dump["props"]["magicFinger"], 3);
  EXPECT_EQ(dump["props"]["moreChains"], 0);
  EXPECT_EQ(dump["field"]["usePropType"], 2);  // the pressed prop is armed, its strip up
  EXPECT_EQ(dump["dialogs"], Json::array({"UsePropDialog"}));
}

TEST_F(HeadlessDialogCommandsTest, MessageOkPressesTheTopBoxAndBotPlaysTheRunningLevelOut) {
  const std::vector<Json> a = run("level 1\nbot\ndump\n");
  ASSERT_EQ(a.size(), 3u);
  ASSERT_TRUE(ok(a[1])) << a[1];
  EXPECT_EQ(a[1]["level"], 1);
  EXPECT_NE(a[1]["result"], 0);  // played to its end
  EXPECT_GT(a[1]["moves"].get<int>(), 0);
  EXPECT_FALSE(a[1].contains("wallMs"));  // a script's answers repeat exactly
  EXPECT_GT(a[1]["frame"].get<long>(), a[0]["frame"].get<long>());

  engine::MessageBox::show("first", "T");
  engine::MessageBox::show("second", "T");
  const std::vector<Json> b = run("dump\nmessage ok\ndump\nmessage ok\nmessage ok\n");
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b[0]["messages"], Json::array({"first", "second"}));
  ASSERT_TRUE(ok(b[1])) << b[1];
  EXPECT_EQ(b[1]["message"], "second");
  EXPECT_EQ(b[2]["messages"], Json::array({"first"}));
  EXPECT_TRUE(ok(b[3])) << b[3];
  EXPECT_FALSE(ok(b[4]));
}

// Level 1 is won by any first move, level 2 lost after its one move.
const char* const kOneMoveLevels = R"(<levels><group levelName="baiyang">
  <level><levelNum>1</levelNum><levelMode>classic chains</levelMode>
    <ballsColorType><color>0</color><color>1</color></ballsColorType><ballsCount>30</ballsCount>
    <levelMap>map_1</levelMap><dropRange minValue="160" maxValue="480"/><dropHeight>590</dropHeight>
    <scoreTargets>1</scoreTargets><limitChains>1</limitChains></level>
  <level><levelNum>2</levelNum><levelMode>classic chains</levelMode>
    <ballsColorType><color>0</color><color>1</color></ballsColorType><ballsCount>30</ballsCount>
    <levelMap>map_1</levelMap><dropRange minValue="160" maxValue="480"/><dropHeight>590</dropHeight>
    <scoreTargets>100000</scoreTargets><limitChains>1</limitChains></level>
</group></levels>)";

// Levels played out inside a script, then left the way a player leaves them: the result
// dialogs, their buttons, the level detail and play again.
TEST_F(HeadlessDialogCommandsTest, AScriptWalksFromTheEndOfALevelToTheNextGame) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("starveil-one-move-levels-" + std::to_string(getpid()) + ".xml");
  std::ofstream(file) << kOneMoveLevels;
  LevelXmlParse::loadLevelFile(file.string());
  // The next tests play the shipped levels again, whatever this one's asserts do.
  struct ShippedLevelsAfter {
    ~ShippedLevelsAfter() {
      LevelXmlParse::loadLevelFile(std::string(STARVEIL_RESOURCE_DIR) + "/level/levels.xml");
    }
  } restore;
  MyCCUserDefault::saveDataByKeyValue(MyCCUserDefault::kGameLevel, 1, "");
  MyCCUserDefault::saveDataByKeyValue(MyCCUserDefault::kGameLevel, 2, "");
  // The new player's award was paid long ago: the map shows no message box over what follows.
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);

  // Won, a first pass: retry is hidden, next goes to the map, which unlocks level 2.
  const std::vector<Json> won = run("level 1\nbot\ndump\npress retry\npress next\nframes 2\ndump\n");
  ASSERT_EQ(won.size(), 7u);
  ASSERT_TRUE(ok(won[1])) << won[1];
  EXPECT_EQ(won[1]["result"], 2);
  EXPECT_EQ(won[2]["dialogs"], Json::array({"PassLevelDialog"}));
  EXPECT_FALSE(ok(won[3]));
  EXPECT_NE(error(won[3]).find("next"), std::string::npos) << won[3];  // the error names what is there
  EXPECT_TRUE(ok(won[4])) << won[4];
  EXPECT_EQ(won[6]["scene"], "MapSceneLayer");
  EXPECT_EQ(won[6]["messages"], Json::array());

  // Lost: out of moves, end game, game over, retry, the level's detail, play.
  const std::vector<Json> lost =
      run("level 2\nbot\ndump\npress endGame\ndump\npress retry\ndump\npress play\nframes 2\ndump\n");
  ASSERT_EQ(lost.size(), 10u);
  for (const Json& answer : lost) EXPECT_TRUE(ok(answer)) << answer;
  EXPECT_EQ(lost[1]["result"], 1);
  EXPECT_EQ(lost[2]["dialogs"], Json::array({"OutOfChainsDialog"}));
  EXPECT_EQ(lost[4]["dialogs"], Json::array({"GameOverDialog"}));
  EXPECT_EQ(lost[6]["dialogs"], Json::array({"LevelDetailDialog"}));
  EXPECT_EQ(lost[9]["scene"], "GameScene");
  EXPECT_EQ(lost[9]["dialogs"], Json::array());
  EXPECT_EQ(lost[9]["field"]["level"], 2);
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

// The help as a script walks it: opened by the first level on a fresh install, its page in the
// dump, its code-built and layout buttons pressed by name, closed by "close".
TEST_F(HeadlessDialogCommandsTest, AScriptTurnsTheHelpsPagesAndClosesIt) {
  std::string script = "guide on\nlevel 1\ndump\npress preGuide\n";
  for (int i = 0; i < 8; ++i) script += "press nextGuide\n";  // to page 9, a layout's buttons
  script += "dump\npress preGuide\ndump\npress close\ndump\n";
  const std::vector<Json> a = run(script);
  ASSERT_EQ(a.size(), 17u);
  ASSERT_TRUE(a[1].value("ok", false)) << a[1];
  EXPECT_TRUE(a[1]["guide"].get<bool>());
  EXPECT_EQ(a[2]["guide"]["page"], 1);
  EXPECT_NE(a[2]["dialogs"].dump().find("GuideLayer"), std::string::npos) << a[2]["dialogs"];
  for (int i = 3; i <= 11; ++i) EXPECT_TRUE(a[i].value("ok", false)) << i << ": " << a[i];
  EXPECT_EQ(a[12]["guide"]["page"], 9);
  EXPECT_EQ(a[14]["guide"]["page"], 8);
  EXPECT_TRUE(a[15].value("ok", false)) << a[15];
  EXPECT_TRUE(a[16]["guide"].is_null());
  EXPECT_EQ(a[16]["dialogs"].dump().find("GuideLayer"), std::string::npos);
  EXPECT_FALSE(a[16]["field"]["paused"].get<bool>()) << "done gives the field back";
}

}  // namespace
