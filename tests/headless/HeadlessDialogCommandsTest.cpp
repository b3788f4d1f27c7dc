// The driver's commands for screens: press by selector name through a real touch, message ok,
// bot inside a script, and the dump's scene, dialogs, messages, eggs and props.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/HeadlessDriver.h"
#include "engine/scene/MessageBox.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

using Json = headless::Json;

class HeadlessDialogCommandsTest : public headless_test::LaunchedGameTest {
 protected:
  void SetUp() override {
    LaunchedGameTest::SetUp();
    SceneFlow::install();
  }
  void TearDown() override {
    LaunchedGameTest::TearDown();
    SceneFlow::uninstall();
  }
  std::vector<Json> run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    headless::HeadlessDriver driver;
    driver.run(in, out);
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }
  static bool ok(const Json& a) { return a.value("ok", false); }
  static std::string error(const Json& a) { return a.value("error", std::string()); }
};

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

}  // namespace
