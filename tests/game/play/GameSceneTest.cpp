/*
 * Drives a real scene by calling its callbacks and posting notifications, then checks labels,
 * dialogs, stored values and observers. Most tests set up the store and the seams first, because
 * the scene meets both while it is being opened, and call open after that. The table tests build
 * and tear down one scene per row within a single test, so every row has to leave the shared
 * director, store and seams ready for the next. Dialogs are mostly recorded by the fixture; the
 * tutorial, settings and back key tests install their own callbacks to imitate a dialog that is
 * up.
 */
#include <string>

#include "Classes/field/BallsContainer.h"
#include "Classes/platform/WeChatDialog.h"
#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/play/PropAndTargetBar.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "game/play/GameSceneTestKit.h"

namespace scenetest {
namespace {

// Moves and remaining time share this one label, so the same helper reads both.
std::string countText(GameScene* game) {
  return game->getScoreBar()->getChainsAndTimeCount()->getString();
}

TEST_F(GameSceneTest, BuildsTheLevelWithBarsAndField) {
  ASSERT_TRUE(open(1));
  EXPECT_EQ(game->getLevelNum(), 1);
  const LevelBean* one = LevelXmlParse::getLevel(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(game->getScoreTargets(), one->getScoreTargets());
  // Checked with ASSERT because the lines below go through these pointers.
  ASSERT_TRUE(game->getField() && game->getScoreBar() && game->getPropBar() && game->getSettingsMenu());
  EXPECT_EQ(game->getChildByTag(GameScene::kTagField), game->getField());
  EXPECT_EQ(game->getField()->getBallsContainerListener(), game.get());
  EXPECT_EQ(countText(game.get()), std::to_string(one->getLimitChains()));
  EXPECT_EQ(game->getScoreBar()->getScoreCount()->getString(), "0");
  // The field stands on the bottom bar; the top bar's upper edge is the screen's.
  const engine::Rect f = game->getField()->rect();
  EXPECT_FLOAT_EQ(f.origin.y, game->getPropBar()->getContentSize().height);
  EXPECT_FLOAT_EQ(f.origin.x, 0);
  // The position is the middle of the bar, so half its height is added to reach the upper edge;
  // 960 is the design height from SetUp.
  EXPECT_FLOAT_EQ(game->getScoreBar()->getPositionY() + game->getScoreBar()->getContentSize().height / 2,
                  960);
}

// 75 seconds are 1 * 60 + 15 and show as "01:15"; 5 is padded to "00:05", while a count of moves
// stays a bare number.
TEST_F(GameSceneTest, TimesShowMinutesAndSeconds) {
  ASSERT_TRUE(open(1));
  game->onUpdateTimes(75);
  EXPECT_EQ(countText(game.get()), "01:15");
  game->onUpdateTimes(5);
  EXPECT_EQ(countText(game.get()), "00:05");
  game->onUpdateChains(12);
  EXPECT_EQ(countText(game.get()), "12");
}

TEST_F(GameSceneTest, QuitBeforeTheFirstMoveGoesStraightToTheMap) {
  ASSERT_TRUE(open(1));
  game->onBack();
  EXPECT_EQ(count("map"), 1);
  EXPECT_EQ(count("gameover"), 0);
  // Leaving before a move counts as no try: neither the level result nor a record is written.
  EXPECT_EQ(MyCCUserDefault::getForStringKey(MyCCUserDefault::kKeyCurrentLevelData), "");
  EXPECT_EQ(MyCCUserDefault::getDataForKey(MyCCUserDefault::kGameLevel, 1), "");
  EXPECT_NE(game->getField(), nullptr);  // nothing torn down: the scene is simply replaced
}

// Every way the scene can observe: a video offer to play on, one for a prop, and the stand-in
// that disarms a used prop. None may outlive the scene.
TEST_F(GameSceneTest, NoObserverOutlivesTheScene) {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  // The baseline is taken before the scene exists, so observers registered by others do not
  // disturb the final comparison.
  const std::size_t before = center->observerCount();
  // Without the use-prop strip the scene has to watch for the used prop itself, which adds the
  // observer wanted here.
  gameSceneSeams().showUseProp = nullptr;
  // The prop must be owned, or the button would lead to a purchase or a video offer and arm
  // nothing.
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, 1, 2);
  // Has to be set before open, which copies it into the store.
  videoAvailable = true;
  ASSERT_TRUE(open(1));
  game->onUseFireDragon();                        // stand-in disarm observer
  game->onUpdateGameState(1, 0, 0, 0, 0, 50, 0);  // continue offer
  EXPECT_EQ(lastOpened().what, "video");
  EXPECT_EQ(center->observerCount(GameScene::kWatchedNotification), 1u);
  EXPECT_EQ(center->observerCount(GameScene::kNoWatchNotification), 1u);
  EXPECT_GT(center->observerCount(), before);

  // The old scene can go only when the director has switched, the fixture's reference is dropped
  // and the pool is drained. Leaving out one of these steps could keep it alive, and the counts
  // below would then prove nothing.
  director()->replaceScene(engine::Scene::create());
  director()->tick(1.0f / 60);
  game = nullptr;
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(center->observerCount(GameScene::kWatchedNotification), 0u);
  EXPECT_EQ(center->observerCount(GameScene::kNoWatchNotification), 0u);
  EXPECT_EQ(center->observerCount(), before);
}

TEST_F(GameSceneTest, DeclinedContinueOpensOutOfChains) {
  videoAvailable = true;
  ASSERT_TRUE(open(1));
  game->onUpdateGameState(1, 0, 0, 0, 0, 50, 0);
  EXPECT_EQ(count("outofchains"), 0);
  // Plays the part of the player turning the video down; the out of chains dialog has waited for
  // this answer.
  engine::NotificationCenter::getInstance()->postNotification(GameScene::kNoWatchNotification);
  EXPECT_EQ(count("outofchains"), 1);
  // One answer settles the offer, so the observer for the other answer is gone too.
  EXPECT_EQ(engine::NotificationCenter::getInstance()->observerCount(GameScene::kWatchedNotification), 0u);
}

// A prop button: arm when owned, else a video offer below the price, else the buy dialog.
struct PropCase {
  const char* name;
  int owned;
  int eggs;
  bool video;
  const char* opens;
  // The expected armed prop type on the field, 0 for none.
  int armed;
};

// The price lies above 19 and not above 25. The second row has a video ready as well, which shows
// that enough eggs win over the offer; the last row shows the buy dialog as the fallback when
// there is neither.
const PropCase kPropCases[] = {
    {"owned: the use-prop strip and the prop armed", 1, 0, false, "useprop", 2},
    {"none, enough eggs: buy directly", 0, 25, true, "buy", 0},
    {"none, too few eggs, a video: the offer", 0, 19, true, "video", 0},
    {"none, too few eggs, no video: buy", 0, 19, false, "buy", 0},
};

TEST_F(GameSceneTest, PropButtonsArmBuyOrOfferAVideo) {
  for (const PropCase& c : kPropCases) {
    SCOPED_TRACE(c.name);
    GameTestSupport::clearStore();
    opened.clear();
    videoAvailable = c.video;
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, 2, c.owned);
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, c.eggs);
    ASSERT_TRUE(open(1));
    game->onUseMagicFinger();
    const Opened last = lastOpened();
    EXPECT_EQ(last.what, c.opens);
    // The video offer has its own z order, while the strip and the buy dialog share one.
    EXPECT_EQ(last.z, last.what == "video" ? GameScene::kZVideo : GameScene::kZPropDialogs);
    EXPECT_EQ(last.arg, 2);
    EXPECT_EQ(game->getField()->getUsePropType(), c.armed);
    // Just the video offer leaves a prop pending, since its reward comes later; the other rows
    // expect 0.
    EXPECT_EQ(game->getPendingVideoPropType(), c.opens == std::string("video") ? 2 : 0);
    // lastOpened puts a video offer that is still up before the recorded dialogs, so one left over
    // from the third row would hide what the fourth opens.
    director()->reset();
    engine::AutoreleasePool::instance().clear();
  }
}

TEST_F(GameSceneTest, AUsedPropIsDisarmedWithoutTheStrip) {
  gameSceneSeams().showUseProp = nullptr;
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, 3, 1);
  ASSERT_TRUE(open(1));
  game->onUseMagicBrush();
  EXPECT_EQ(game->getField()->getUsePropType(), 3);
  // The scene's own observer must answer this, taking the armed type from 3 back to 0.
  engine::NotificationCenter::getInstance()->postNotification(PropAndTargetBar::kPropUseNotification);
  EXPECT_EQ(game->getField()->getUsePropType(), 0);
}

}  // namespace
}  // namespace scenetest

namespace scenetest {
namespace {

// A tutorial that opens on first play hides the game until it reports done, and the back key
// cannot close it; without a tutorial to open nothing is hidden and the guide is still owed.
TEST_F(GameSceneTest, FirstPlayTutorialHidesTheGameUntilDone) {
  // Stands for the state of the tutorial: showGuide raises it, hide lowers it, and the scene reads
  // it through isShowing.
  bool guideUp = false;
  int closed = 0;
  gameSceneSeams().showGuide = [&](engine::Node*, int z, GuideMenuListener*) {
    EXPECT_EQ(z, GameScene::kZGuide);
    guideUp = true;
  };
  gameSceneSeams().guide.isShowing = [&] { return guideUp; };
  gameSceneSeams().guide.hide = [&] {
    ++closed;
    guideUp = false;
  };
  ASSERT_TRUE(open(1));
  EXPECT_TRUE(game->isGuideFromFirstPlay());
  EXPECT_FALSE(game->getField()->isVisible());
  EXPECT_FALSE(game->getScoreBar()->isVisible());
  EXPECT_EQ(MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide), 1);
  game->keyBackClicked();
  // The tutorial is still up, yet hide was not called: on first play the key is swallowed.
  EXPECT_EQ(closed, 0);
  game->onDone(nullptr);
  EXPECT_TRUE(game->getField()->isVisible() && game->getPropBar()->isVisible() &&
              game->getSettingsMenu()->isVisible() && game->getScoreBar()->isVisible());
  // Opened again from the settings panel, the back key closes it.
  game->onOpenHelp();
  // The same key now has the opposite effect, because this tutorial was not opened by first play;
  // closed goes from 0 to 1.
  game->keyBackClicked();
  EXPECT_EQ(closed, 1);
}

TEST_F(GameSceneTest, NoTutorialToOpenHidesNothing) {
  // installSeams leaves showGuide unset, which is the very case under test.
  ASSERT_TRUE(open(1));
  EXPECT_TRUE(game->getField()->isVisible());
  EXPECT_FALSE(game->isGuideFromFirstPlay());
  EXPECT_EQ(MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide), 0);
}

// The back key closes the topmost screen by a fixed precedence.
struct BackCase {
  const char* name;
  const char* showing;  // the one dialog up
  // The names passed to hide, or "" when no dialog may be closed.
  const char* closes;
  bool toMap;
};

// The out of chains row expects nothing at all from the key: no hide, no map, no settings panel
// and no pause.
const BackCase kBackCases[] = {
    {"buy dialog", "buy", "buy", false},
    {"level detail (and its share panel)", "detail", "detail", true},
    {"pass level (and its share panel)", "pass", "pass", true},
    {"game over", "gameover", "gameover", true},
    {"out of chains: ignored", "outofchains", "", false},
    {"nothing: the settings panel", "", "", false},
};

TEST_F(GameSceneTest, BackKeyClosesTheTopmostScreen) {
  for (const BackCase& c : kBackCases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    std::string closed;
    GameSceneSeams& s = gameSceneSeams();
    const std::string up = c.showing;
    // Makes one dialog report itself as up just when the row names it, and notes each hide. Two
    // hides would read like "buy+pass" and fail the comparison, so closing too much is caught as
    // well.
    auto dialog = [&](GameSceneSeams::Dialog& d, const char* name) {
      d.isShowing = [up, name] { return up == name; };
      d.hide = [&closed, name] { closed += closed.empty() ? name : std::string("+") + name; };
    };
    dialog(s.buy, "buy");
    dialog(s.levelDetail, "detail");
    dialog(s.passLevel, "pass");
    dialog(s.gameOver, "gameover");
    dialog(s.outOfChains, "outofchains");
    bool settingUp = false;
    // The settings panel needs a state that changes, since the key both opens and closes it within
    // one row.
    s.setting.isShowing = [&settingUp] { return settingUp; };
    s.setting.hide = [&settingUp] { settingUp = false; };
    s.showSetting = [&settingUp, this](engine::Node*, int z, OnMenuCheckedListener*) {
      opened.push_back({"setting", z, 0});
      settingUp = true;
    };
    ASSERT_TRUE(open(1));
    const bool sharePanel = c.toMap && up != "gameover";
    // For the level detail and pass rows a share panel lies on top; a single key press must take
    // down both it and the dialog.
    if (sharePanel) WeChatDialog::show(game.get(), 102);
    game->keyBackClicked();
    EXPECT_EQ(closed, c.closes);
    EXPECT_FALSE(WeChatDialog::sIsShowing);
    EXPECT_EQ(count("map"), c.toMap ? 1 : 0);
    const bool settings = up.empty();
    EXPECT_EQ(count("setting"), settings ? 1 : 0);
    EXPECT_EQ(game->getField()->isPaused(), settings);
    if (settings) {
      game->keyBackClicked();  // the same key closes it again and play resumes
      EXPECT_FALSE(settingUp);
      EXPECT_FALSE(game->getField()->isPaused());
    }
    // Must come before the row ends: the callbacks refer to closed and settingUp, which die with
    // this pass of the loop.
    installSeams();
    director()->reset();
    engine::AutoreleasePool::instance().clear();
  }
}

}  // namespace
}  // namespace scenetest

namespace scenetest {
namespace {

// The scene object is still made and runs, but it has no child, so open finds no game and returns
// null.
TEST_F(GameSceneTest, UnknownLevelGivesASceneWithoutTheGame) {
  GameTestSupport::LogCapture log;
  EXPECT_EQ(open(999), nullptr);
  EXPECT_TRUE(director()->getRunningScene()->getChildren().empty());
  EXPECT_EQ(log.count("no level 999"), 1);
}

}  // namespace
}  // namespace scenetest
