#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/field/BallsContainer.h"
#include "Classes/shell/StringValue.h"
#include "engine/scene/MessageBox.h"
#include "game/play/GameSceneTestKit.h"

namespace scenetest {
namespace {

// Level 1 is won as its one second runs out (nothing to reach); level 2 is lost then (its
// target is out of reach without a move).
const char* const kQuickLevels = R"(<levels><group levelName="baiyang">
  <level><levelNum>1</levelNum><levelMode>classic times</levelMode>
    <ballsColorType><color>0</color><color>1</color></ballsColorType><ballsCount>6</ballsCount>
    <levelMap>map_1</levelMap><dropRange minValue="200" maxValue="440"/><dropHeight>500</dropHeight>
    <scoreTargets>0</scoreTargets><limitTimes>1</limitTimes></level>
  <level><levelNum>2</levelNum><levelMode>classic times</levelMode>
    <ballsColorType><color>0</color><color>1</color></ballsColorType><ballsCount>6</ballsCount>
    <levelMap>map_1</levelMap><dropRange minValue="200" maxValue="440"/><dropHeight>500</dropHeight>
    <scoreTargets>100</scoreTargets><limitTimes>1</limitTimes></level>
</group></levels>)";

class GameSceneFlowTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    if (IsSkipped()) return;
    levelFile = std::filesystem::temp_directory_path() /
                ("starveil-scene-flow-levels-" + std::to_string(getpid()) + ".xml");
    std::ofstream(levelFile) << kQuickLevels;
    LevelXmlParse::loadLevelFile(levelFile.string());
    // No dialogs at all: the scene's stand-ins must let the player go on.
    gameSceneSeams() = GameSceneSeams{};
    engine::MessageBox::clearShown();
  }
  void TearDown() override {
    GameSceneTest::TearDown();
    std::error_code ec;
    std::filesystem::remove(levelFile, ec);
  }
  GameScene* runningGame() const {
    engine::Scene* s = director()->getRunningScene();
    return s && !s->getChildren().empty() ? dynamic_cast<GameScene*>(s->getChildren().front()) : nullptr;
  }
  // Ticks until the running scene is another one (or the time is up).
  bool playUntilReplaced(float seconds) {
    engine::Scene* start = director()->getRunningScene();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      director()->tick(1.0f / 60);
      if (director()->getRunningScene() != start) return true;
    }
    return false;
  }
  std::filesystem::path levelFile;
};

// The field's own clock ends the level and the scene tears its game down inside that call;
// without the result dialogs installed the next level opens, or the same one again after a loss.
TEST_F(GameSceneFlowTest, TheEndOfALevelLeadsOnWithoutTheDialogs) {
  ASSERT_TRUE(open(1));
  ASSERT_TRUE(playUntilReplaced(8));
  EXPECT_EQ(MyCCUserDefault::getDataForKey(MyCCUserDefault::kGameLevel, 1),
            R"({"levelLock":2,"levelScore":0,"levelStar":0})");
  EXPECT_TRUE(engine::MessageBox::shown().empty());
  director()->tick(1.0f / 60);
  ASSERT_NE(runningGame(), nullptr);
  EXPECT_EQ(runningGame()->getLevelNum(), 2);

  ASSERT_TRUE(playUntilReplaced(8));
  EXPECT_EQ(MyCCUserDefault::getDataForKey(MyCCUserDefault::kGameLevel, 2), "");  // no points, no record
  director()->tick(1.0f / 60);
  ASSERT_NE(runningGame(), nullptr);
  EXPECT_EQ(runningGame()->getLevelNum(), 2);
}

}  // namespace
}  // namespace scenetest
