
/*
 * Opens the settings panel over a running level through the game's own showSetting and checks that
 * panel and field change state together: the field is paused while the panel shows and plays again
 * once it is gone. The tests read the panel through SettingLayer's static state, which outlives a
 * single test, so TearDown hides it. The map is replaced by an empty scene whose openings are
 * recorded. The last test leaves the headless setup and builds the level again on an offscreen SDL
 * backend to compare pixels.
 */
#include "Classes/field/BallsContainer.h"
#include "Classes/flow/SceneFlow.h"
#include "Classes/title/SettingLayer.h"
#include "engine/backend/Image.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "game/play/GameSceneTestKit.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace scenetest {
namespace {

// The real settings panel over a real game scene, as SceneFlow joins them.
class SettingInGameTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    // A skip inside the base SetUp returns only from that function, so it has to be checked again
    // here before anything else is installed.
    if (IsSkipped()) return;
    SceneFlow::install();
    // A returning player: the first-play help is behind them (its own tests are in guide/).
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1);
    gameSceneSeams().createMapScene = [this]() -> engine::Scene* {
      opened.push_back({"map", 0, 0});
      return engine::Scene::create();
    };
  }
  void TearDown() override {
    SettingLayer::hide();
    GameSceneTest::TearDown();
  }
  static void tap(const engine::Vec2& at) {
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(0, at);
    touches->touchEnded(0, at);
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) director()->tick(1.0f / 60);
  }
};

TEST_F(SettingInGameTest, TheSettingsButtonPausesAndAnOutsideTouchResumes) {
  ASSERT_TRUE(open(1));
  game->showSetting(nullptr);
  ASSERT_TRUE(SettingLayer::sIsShowing);
  EXPECT_EQ(SettingLayer::sInstance->getListener(), game.get());
  EXPECT_TRUE(game->getField()->isPaused());
  frames(40);
  tap(engine::Vec2(120, 700));
  EXPECT_FALSE(SettingLayer::sIsShowing);
  EXPECT_FALSE(game->getField()->isPaused());
  // The settings button again: open, then closed by the button itself.
  game->showSetting(nullptr);
  EXPECT_TRUE(game->getField()->isPaused());
  // No frames run between the two calls, so the button must also close a panel that has only just
  // opened.
  game->showSetting(nullptr);
  EXPECT_FALSE(SettingLayer::sIsShowing);
  EXPECT_FALSE(game->getField()->isPaused());
}

TEST_F(SettingInGameTest, BackBeforeTheFirstMoveGoesToTheMap) {
  ASSERT_TRUE(open(1));
  game->showSetting(nullptr);
  frames(40);
  SettingLayer* panel = SettingLayer::sInstance;
  ASSERT_TRUE(panel);
  engine::MenuItemImage* back = nullptr;
  for (engine::Node* item : panel->getMenu()->getChildren()) {
    auto* image = dynamic_cast<engine::MenuItemImage*>(item);
    // The back button is found by elimination: an image item that is neither the music nor the
    // sound button. If several were left, the last would win.
    if (image && image != panel->getMusicButton() && image != panel->getSoundButton()) back = image;
  }
  ASSERT_TRUE(back);
  const engine::Size size = back->getContentSize();
  tap(back->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  EXPECT_EQ(count("map"), 1);
  EXPECT_FALSE(SettingLayer::sIsShowing);
}

TEST_F(SettingInGameTest, APanelThatCannotLoadLeavesTheFieldPlaying) {
  ASSERT_TRUE(open(1));
  // The root is switched only after the level has opened, so just the panel's own loading fails.
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir());
  game->showSetting(nullptr);
  EXPECT_FALSE(SettingLayer::sIsShowing);
  EXPECT_FALSE(game->getField()->isPaused()) << "nothing would resume it";
  useGameResources();
}

TEST_F(SettingInGameTest, ThePanelOverLevelOneMatchesTheGolden) {
  // The fixture's SetUp has already run on the earlier backend, so the director and the pool are
  // emptied before the backend is swapped.
  director()->reset();
  engine::AutoreleasePool::instance().clear();
  engine::SdlBackend* sdl = GameTestSupport::useOffscreenSdl();
  ASSERT_TRUE(sdl);
  engine::Device::setLanguageOverride(engine::LanguageType::English);
  StringValue::resetLanguageForTests();
  // Naming the base class bypasses this fixture's override, so SceneFlow has to be installed
  // again.
  GameSceneTest::SetUp();
  SceneFlow::install();
  // Seeding before the level opens makes the balls fall the same way on each run, which the golden
  // needs.
  engine::Random::seed(7);
  ASSERT_TRUE(open(1));
  frames(150);
  game->showSetting(nullptr);
  frames(70);
  director()->drawScene();
  engine::Image shot;
  ASSERT_TRUE(sdl->readPixels(shot));
  GameTestSupport::expectMatchesGolden(shot, "setting_over_level1");
  SettingLayer::hide();
  // The scene is torn down while the SDL backend still exists; the fixture's own TearDown then
  // runs a second time after the test.
  GameSceneTest::TearDown();
  engine::Device::clearLanguageOverride();
  StringValue::resetLanguageForTests();
  GameTestSupport::dropOffscreenSdl();
}

}  // namespace
}  // namespace scenetest
