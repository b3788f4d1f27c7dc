#include "Classes/field/BallsContainer.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/GameConstants.h"
#include "game/guide/GuideTestKit.h"

namespace guidetest {
namespace {

class GuideFirstPlayTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    if (IsSkipped()) return;
    GameSceneSeams& s = gameSceneSeams();
    s.showSetting = [this](engine::Node*, int, OnMenuCheckedListener*) { settingUp = true; };
    s.setting.isShowing = [this] { return settingUp; };
    s.setting.hide = [this] { settingUp = false; };
  }
  // The first level played against the clock.
  static int timedLevel() {
    for (int n = 1; n < 1000; ++n) {
      LevelBean* level = LevelXmlParse::getLevel(n);
      if (level && level->getLevelMode() == kModeClassicTimes) return n;
    }
    return 0;
  }
  bool gameVisible() const {
    return game->getField()->isVisible() && game->getPropBar()->isVisible() &&
           game->getSettingsMenu()->isVisible() && game->getScoreBar()->isVisible();
  }
  bool settingUp = false;
};

// Left open for 200 s on a timed level, the first-play guide holds the clock: nothing ends
// under it, its own buttons keep working, and "done" gives back a whole, running field.
TEST_F(GuideFirstPlayTest, ATimedLevelWaitsUnderTheFirstPlayGuide) {
  const int level = timedLevel();
  ASSERT_GT(level, 0) << "no timed level in the level file";
  ASSERT_TRUE(open(level));
  GuideLayer* guide = GuideLayer::sInstance;
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->getParent(), game.get());
  EXPECT_EQ(guide->getListener(), game.get());
  EXPECT_TRUE(game->isGuideFromFirstPlay());
  EXPECT_TRUE(game->getField()->isPaused());
  const int limit = LevelXmlParse::getLevel(level)->getLimitTimes();

  tick(200);
  EXPECT_EQ(game->getField()->getTimesLeft(), limit);
  EXPECT_TRUE(opened.empty()) << "nothing opened: " << opened.front().what;
  EXPECT_TRUE(guide->isTouchEnabled());
  press(nextButton(guide));
  EXPECT_EQ(guide->getPageIndex(), 2);

  press(closeButton(guide));
  EXPECT_FALSE(GuideLayer::sIsShowing);
  EXPECT_TRUE(gameVisible());
  EXPECT_FALSE(game->getField()->isPaused());
  EXPECT_FALSE(game->isGuideFromFirstPlay());
  tick(8);
  EXPECT_TRUE(game->getField()->isStarted());
  EXPECT_LT(game->getField()->getTimesLeft(), limit);
  EXPECT_GT(game->getField()->getBallsInWorld(), 0);
  EXPECT_TRUE(game->getField()->isTouchEnabled());
}

// The back key: ignored under the first-play guide; under help opened from the settings panel
// it closes the help only, and the panel keeps the field paused.
TEST_F(GuideFirstPlayTest, TheBackKeyClosesOnlyHelpFromTheSettingsPanel) {
  ASSERT_TRUE(open(1));
  GuideLayer* guide = GuideLayer::sInstance;
  ASSERT_NE(guide, nullptr);
  guide->nextGuide(nullptr);
  backKey();
  EXPECT_TRUE(GuideLayer::sIsShowing);
  EXPECT_EQ(GuideLayer::sInstance, guide);
  EXPECT_EQ(guide->getPageIndex(), 2);
  press(closeButton(guide));
  tick(3);

  game->showSetting(nullptr);
  ASSERT_TRUE(settingUp);
  ASSERT_TRUE(game->getField()->isPaused());
  game->onOpenHelp();
  ASSERT_TRUE(GuideLayer::sIsShowing);
  EXPECT_FALSE(game->isGuideFromFirstPlay());
  backKey();
  EXPECT_FALSE(GuideLayer::sIsShowing);
  EXPECT_TRUE(settingUp) << "the panel stays";
  EXPECT_TRUE(game->getField()->isPaused());
  EXPECT_TRUE(gameVisible());

  // Closed with its own button, the help from the panel also leaves the field paused.
  game->onOpenHelp();
  press(closeButton(GuideLayer::sInstance));
  EXPECT_TRUE(game->getField()->isPaused());
  backKey();
  EXPECT_FALSE(settingUp);
  EXPECT_FALSE(game->getField()->isPaused()) << "closing the panel resumes";
}

// The first-play guide counts as seen the moment it opens: a player who quits with it open
// does not get it again on the next run.
TEST_F(GuideFirstPlayTest, QuittingWithTheGuideOpenDoesNotShowItAgain) {
  ASSERT_TRUE(open(1));
  ASSERT_TRUE(GuideLayer::sIsShowing);
  EXPECT_EQ(MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide), 1);
  // The run ends with the help up: the scene goes with everything in it.
  game = nullptr;
  director()->reset();
  engine::AutoreleasePool::instance().clear();
  EXPECT_FALSE(GuideLayer::sIsShowing);
  EXPECT_EQ(GuideLayer::sInstance, nullptr);

  ASSERT_TRUE(open(1));
  EXPECT_FALSE(GuideLayer::sIsShowing);
  EXPECT_FALSE(game->isGuideFromFirstPlay());
  EXPECT_TRUE(gameVisible());
  EXPECT_FALSE(game->getField()->isPaused());
}

// The end of a level (or a fire dragon) switches the game's touch off: the help over the game
// keeps its own, so its buttons never freeze.
TEST_F(GuideFirstPlayTest, TheFieldsTouchSwitchLeavesTheHelpAlone) {
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1);
  ASSERT_TRUE(open(1));
  game->onOpenHelp();
  GuideLayer* guide = GuideLayer::sInstance;
  ASSERT_NE(guide, nullptr);
  game->getField()->setGameTouchEable(game.get(), false);
  EXPECT_FALSE(game->getSettingsMenu()->isTouchEnabled());
  EXPECT_TRUE(guide->isTouchEnabled());
  EXPECT_TRUE(guide->getCloseMenu()->isTouchEnabled());
  press(nextButton(guide));
  EXPECT_EQ(guide->getPageIndex(), 2);
  game->getField()->setGameTouchEable(game.get(), true);
}

}  // namespace
}  // namespace guidetest
