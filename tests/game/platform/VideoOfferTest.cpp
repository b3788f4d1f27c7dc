// The two video offers of the game scene with the desktop's demo video: watched to the end,
// closed early, or with no host to play it; and the level ending under a prop offer.
#include <gtest/gtest.h>

#include "Classes/field/BallsContainer.h"
#include "Classes/platform/AdsVideoButton.h"
#include "Classes/platform/AppUtilsNS.h"
#include "Classes/shell/GameConstants.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "game/platform/PlatformSceneKit.h"

namespace platformtest {
namespace {

enum class Outcome { Watched, ClosedEarly, NoHostMethod };

struct VideoCase {
  const char* name;
  bool forContinue;  // the level lost: More Chains to play on; else a Magic Finger offer
  Outcome outcome;
  int eggsAfter;
  int propAfter;       // the offered prop's count
  int extraChains;     // moves gained on the field
  bool offerStillUp;   // and taking touches again, for a retry or a close
  const char* opened;  // what the scene opened last (besides the offer)
};

const VideoCase kCases[] = {
    {"prop, watched: the 20 eggs became the prop, armed", false, Outcome::Watched, 5, 1, 0, false, "useprop"},
    {"prop, closed early: nothing paid", false, Outcome::ClosedEarly, 5, 0, 0, true, ""},
    {"prop, no host method: nothing paid", false, Outcome::NoHostMethod, 5, 0, 0, true, ""},
    {"continue, watched: the granted More Chains is used at once", true, Outcome::Watched, 5, 0, 5, false,
     ""},
    {"continue, closed early: nothing paid", true, Outcome::ClosedEarly, 5, 0, 0, true, ""},
    {"continue, no host method: nothing paid", true, Outcome::NoHostMethod, 5, 0, 0, true, ""},
};

TEST_F(PlatformSceneTest, VideoOffersWatchedClosedOrWithoutAHost) {
  for (const VideoCase& c : kCases) {
    SCOPED_TRACE(c.name);
    GameTestSupport::clearStore();
    installHost();
    opened.clear();
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, 5);
    ASSERT_TRUE(open(1));
    frames(2);  // the host's availability flags arrive
    const int type = c.forContinue ? kPropMoreChains : kPropMagicFinger;
    const int chainsBefore = game->getField()->getChainsLeft();
    if (c.forContinue) {
      game->onUpdateGameState(1, 0, 0, 0, 0, 10, 0);
    } else {
      game->onUseMagicFinger();
    }
    ASSERT_TRUE(AdsVideoDialog::sIsShowing);
    EXPECT_EQ(AdsVideoDialog::mRewardType, type);
    if (c.outcome == Outcome::NoHostMethod) {
      for (const char* m : {"showChartboostRewardVideo", "showVungleRewardVideo"})
        engine::HostBridge::unregisterStaticMethod("com/brisvale/tool/MyScreenAdManager", m, "()V");
    }
    AdsVideoDialog::sInstance->watch();
    host::DemoVideoOverlay* video = host::DemoVideoOverlay::current();
    EXPECT_EQ(video != nullptr, c.outcome != Outcome::NoHostMethod);
    if (c.outcome == Outcome::Watched) frames(2 * 60 + 5);  // plays to its end by itself
    if (c.outcome == Outcome::ClosedEarly) video->closeEarly();
    frames(2);
    EXPECT_EQ(host::DemoVideoOverlay::current(), nullptr);
    EXPECT_EQ(eggs(), c.eggsAfter);
    EXPECT_EQ(props(type), c.propAfter);
    EXPECT_EQ(game->getField()->getChainsLeft(), chainsBefore + c.extraChains);
    EXPECT_EQ(AdsVideoDialog::sIsShowing, c.offerStillUp);
    if (c.offerStillUp) {
      EXPECT_FALSE(AdsVideoDialog::sInstance->isWatching());
      EXPECT_TRUE(AdsVideoDialog::sInstance->isTouchEnabled());
      // The player closes it: the fallback of the caller's table.
      AdsVideoDialog::sInstance->close();
      EXPECT_EQ(opened.back().what, c.forContinue ? "outofchains" : "buy");
    } else if (*c.opened) {
      EXPECT_EQ(opened.back().what, c.opened);
      EXPECT_EQ(game->getField()->getUsePropType(), type);
    }
    if (c.forContinue && c.outcome == Outcome::Watched) {
      EXPECT_FALSE(game->getField()->isPaused());
    }
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    host::DesktopHost::instance().uninstall();
  }
}

// The reward acts on this offer's own watch only, once, and never takes eggs the player does not
// hold.
TEST_F(PlatformSceneTest, TheOfferPaysOnlyForItsOwnWatchAndOnce) {
  ASSERT_TRUE(open(1));
  frames(2);
  game->onUseMagicBrush();
  ASSERT_TRUE(AdsVideoDialog::sIsShowing);
  // A finished video nobody asked this offer for.
  engine::HostBridge::postNativeCall("com/brisvale/tool/MyScreenAdManager", "nativePostNotificationToGame");
  frames(1);
  EXPECT_TRUE(AdsVideoDialog::sIsShowing);
  EXPECT_EQ(props(kPropMagicBrush), 0);
  // Its own watch, reported twice, with only 7 of the 20 eggs on the books.
  AdsVideoDialog::sInstance->watch();
  host::DemoVideoOverlay::current()->closeEarly();
  frames(1);
  AdsVideoDialog::sInstance->watch();
  ASSERT_NE(host::DemoVideoOverlay::current(), nullptr);
  host::DemoVideoOverlay::current()->closeEarly();  // no reward from the host
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, 7);
  frames(1);
  AdsVideoDialog::sInstance->watch();
  for (int i = 0; i < 2; ++i)
    engine::HostBridge::postNativeCall("com/brisvale/tool/MyScreenAdManager", "nativePostNotificationToGame");
  host::DemoVideoOverlay::current()->closeEarly();
  frames(2);
  EXPECT_EQ(props(kPropMagicBrush), 1);
  EXPECT_EQ(eggs(), 0);
  EXPECT_FALSE(AdsVideoDialog::sIsShowing);
}

// While a prop offer is up the level's clock stands still; a loss that still arrives hides the
// offer quietly and takes the normal path, with the continue offer's touch working.
TEST_F(PlatformSceneTest, TheLevelEndingUnderAPropOfferDoesNotLock) {
  ASSERT_TRUE(open(3));  // against the clock
  frames(2);
  ASSERT_TRUE(runUntilStarted());
  const int timeLeft = game->getField()->getTimesLeft();
  game->onUseFireDragon();
  ASSERT_TRUE(AdsVideoDialog::sIsShowing);
  frames(5 * 60);
  EXPECT_EQ(game->getField()->getTimesLeft(), timeLeft);
  EXPECT_EQ(opened.size(), 0u);

  BallsContainer* field = game->getField();
  field->setGameTouchEable(game.get(), false);  // what the clock does at the end
  game->onUpdateGameState(1, 0, 0, 0, 0, 10, 0);
  ASSERT_TRUE(AdsVideoDialog::sIsShowing);
  EXPECT_EQ(AdsVideoDialog::mRewardType, kPropMoreChains);
  EXPECT_TRUE(AdsVideoDialog::sInstance->isTouchEnabled());
  EXPECT_EQ(game->getPendingVideoPropType(), 0);
  EXPECT_EQ(count("buy"), 0);  // the prop offer went quietly
  AdsVideoDialog::sInstance->close();
  EXPECT_EQ(count("outofchains"), 1);
}

TEST_F(PlatformSceneTest, ADeclinedPropOfferRestartsTheClock) {
  ASSERT_TRUE(open(3));
  frames(2);
  ASSERT_TRUE(runUntilStarted());
  game->onUseFireDragon();
  ASSERT_TRUE(AdsVideoDialog::sIsShowing);
  EXPECT_FALSE(game->getField()->isScheduled("updateGame"));
  AdsVideoDialog::sInstance->close();
  EXPECT_EQ(count("buy"), 1);
  EXPECT_TRUE(game->getField()->isScheduled("updateGame"));
}

// The back key goes to the offer on top, not to the settings panel behind it: it declines the
// offer (the caller's fallback opens); a video the offer started keeps the key to itself.
TEST_F(PlatformSceneTest, TheBackKeyClosesTheOfferOnTop) {
  gameSceneSeams().showSetting = [this](engine::Node*, int z, OnMenuCheckedListener*) {
    opened.push_back({"setting", z, 0});
  };
  engine::KeypadDispatcher* keys = director()->getKeypadDispatcher();
  for (bool forContinue : {false, true}) {
    SCOPED_TRACE(forContinue ? "continue offer" : "prop offer");
    opened.clear();
    ASSERT_TRUE(open(1));
    frames(2);
    if (forContinue) {
      game->onUpdateGameState(1, 0, 0, 0, 0, 10, 0);
    } else {
      game->onUseMagicFinger();
    }
    ASSERT_TRUE(AdsVideoDialog::sIsShowing);
    AdsVideoDialog::sInstance->watch();
    ASSERT_NE(host::DemoVideoOverlay::current(), nullptr);
    keys->dispatchBackClicked();
    EXPECT_TRUE(AdsVideoDialog::sIsShowing);
    host::DemoVideoOverlay::current()->closeEarly();
    frames(2);
    keys->dispatchBackClicked();
    EXPECT_FALSE(AdsVideoDialog::sIsShowing);
    EXPECT_EQ(count("setting"), 0);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().what, forContinue ? "outofchains" : "buy");
    director()->reset();
    engine::AutoreleasePool::instance().clear();
  }
}

// The dialog forgets itself at once in hide, on exit and when destroyed, so a later show or the
// back key never reaches a freed node.
TEST_F(PlatformSceneTest, TheOfferForgetsItselfWhenHiddenOrTakenAway) {
  ASSERT_TRUE(open(1));
  frames(2);
  AdsVideoDialog::show(game.get(), 1000, 0);
  ASSERT_TRUE(AdsVideoDialog::sIsShowing);
  AdsVideoDialog::hide();
  EXPECT_EQ(AdsVideoDialog::sInstance, nullptr);
  EXPECT_FALSE(AdsVideoDialog::sIsShowing);
  AdsVideoDialog::show(game.get(), 1000, 2);
  AdsVideoDialog::show(game.get(), 1000, 3);  // replaces the first
  EXPECT_EQ(AdsVideoDialog::mRewardType, 3);
  director()->replaceScene(engine::Scene::create());
  frames(1);
  game = nullptr;
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(AdsVideoDialog::sInstance, nullptr);
  EXPECT_FALSE(AdsVideoDialog::sIsShowing);
  AdsVideoDialog::hide();  // nothing to touch
}

// --offline, and --no-videos (both flags written as 0 at launch, over a 1 left by a run before).
TEST_F(PlatformSceneTest, NoOfferWithoutANetworkOrAVideo) {
  for (bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "no videos");
    GameTestSupport::clearStore();
    opened.clear();
    host::DesktopHost::instance().uninstall();
    registerNativeEntryPoints();
    host::HostSettings settings;
    settings.online = !offline;
    settings.videosAvailable = offline;
    host::DesktopHost::instance().install(settings);
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyChartboostAvailable, 1);
    videoAvailable = true;
    ASSERT_TRUE(open(1));
    frames(2);
    EXPECT_FALSE(AppUtilsNS::isRewardVideoAvailable());
    EXPECT_EQ(AdsVideoButton::createVideoButton(0), nullptr);
    game->onUseMagicFinger();
    EXPECT_FALSE(AdsVideoDialog::sIsShowing);
    EXPECT_EQ(count("buy"), 1);
    director()->reset();
    engine::AutoreleasePool::instance().clear();
  }
}

// The inline button: its own video watched pays the host's 20 eggs and takes the button away;
// closed early, the button takes touches again; another offer's video leaves it alone.
TEST_F(PlatformSceneTest, TheInlineVideoButtonLeavesOnlyAfterItsOwnVideo) {
  ASSERT_TRUE(open(1));
  frames(2);
  AdsVideoButton* button = AdsVideoButton::createVideoButton(0);
  ASSERT_NE(button, nullptr);
  engine::RefPtr<AdsVideoButton> keep(button);
  button->setPosition(320, 480);
  game->addChild(button, 500);
  EXPECT_GT(button->getContentSize().width, 300);
  engine::Sprite* icon = button->getVideoIcon();
  ASSERT_NE(icon, nullptr);
  const engine::Vec2 onIcon = button->convertToWorldSpace(icon->getPosition());
  engine::TouchDispatcher* touches = director()->getTouchDispatcher();
  auto tapIcon = [&] {
    touches->touchBegan(0, onIcon);
    touches->touchEnded(0, onIcon);
  };
  engine::HostBridge::postNativeCall("com/brisvale/tool/MyScreenAdManager", "nativePostNotificationToGame");
  frames(1);
  EXPECT_EQ(button->getParent(), game.get());  // not its video
  tapIcon();
  ASSERT_TRUE(button->isWatching());
  host::DemoVideoOverlay::current()->closeEarly();
  frames(1);
  EXPECT_FALSE(button->isWatching());
  EXPECT_TRUE(button->isTouchEnabled());
  tapIcon();
  ASSERT_NE(host::DemoVideoOverlay::current(), nullptr);
  host::DemoVideoOverlay::current()->finish();
  frames(1);
  EXPECT_EQ(button->getParent(), nullptr);
  EXPECT_EQ(eggs(), 20);
}

}  // namespace
}  // namespace platformtest
