/*
 * Drives an AppDelegate by hand through launch, background and foreground, then reads the outcome
 * back from process-wide engine state: the director, audio engine, message boxes, search paths and
 * saved records. Static hooks on AppDelegate let a test count analytics calls or supply the first
 * scene. Because that state outlives a test, the fixture resets it before and after each one.
 * Tests of the rate reward and music save their records first, since the foreground call acts on
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Device.h"
#include "game/support/GameTestSupport.h"

namespace {

engine::AudioEngine* audioEngine() {
  return engine::AudioEngine::getInstance();
}
engine::Director* director() {
  return engine::Director::getInstance();
}

// The search paths without the trailing '/' the file utilities add.
std::vector<std::string> searchPaths() {
  std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
  // Works on a local copy, so trimming leaves the file utilities' own list as it was.
  for (auto& p : paths) {
    if (!p.empty() && p.back() == '/') p.pop_back();
  }
  return paths;
}

// The policy turns on height divided by width: 1024/768 is about 1.33 and keeps the height, while
// 960/640 is 1.5 and already keeps the width, so the boundary value itself belongs to FixedWidth.
TEST(AppDelegatePolicyTest, AspectRatioPicksThePolicy) {
  struct Case {
    engine::Size frame;
    engine::ResolutionPolicy policy;
  };
  const Case cases[] = {
      {{640, 960}, engine::ResolutionPolicy::FixedWidth},    // exactly 2:3
      {{768, 1024}, engine::ResolutionPolicy::FixedHeight},  // 1.33
      {{720, 1280}, engine::ResolutionPolicy::FixedWidth},   // 1.78
      {{1536, 2048}, engine::ResolutionPolicy::FixedHeight},
      {{1080, 2400}, engine::ResolutionPolicy::FixedWidth},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AppDelegate::resolutionPolicyForFrame(c.frame), c.policy)
        << c.frame.width << "x" << c.frame.height;
  }
}

// GoogleTest builds a new fixture, and so a new app_, for each test, but the singletons and hooks
// are shared by the whole process and need the explicit resets below.
class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Moves the store to a new empty folder, so a record that a test did not save reads as its
    // default.
    GameTestSupport::clearStore();
    // Also empties the search paths, which lets the launch test compare the whole list.
    GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
    engine::Device::setLanguageOverride(engine::LanguageType::English);
    // Must follow the override, so that texts looked up afterwards are the English ones the tests
    // compare.
    StringValue::resetLanguageForTests();
    engine::MessageBox::clearShown();
    audioEngine()->stopBackgroundMusic();
    audioEngine()->clearPlayedEffects();
    director()->reset();
  }
  void TearDown() override {
    // The hooks hold lambdas that capture locals of the finished test by reference; calling one
    // later would touch dead variables.
    AppDelegate::hooks() = {};
    audioEngine()->stopBackgroundMusic();
    // A test that ends in the background state would otherwise leave effects paused for the next
    // one.
    audioEngine()->resumeAllEffects();
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    engine::Device::clearLanguageOverride();
    StringValue::resetLanguageForTests();
  }
  static bool haveMusic() { return GameTestSupport::hasBakedFile(AudioManager::kBgMusic); }

  AppDelegate app_;
};

TEST_F(AppDelegateTest, LaunchSetsUpTheScreenPathsAndFirstScene) {
  int started = 0;
  AppDelegate::hooks().analyticsStartApp = [&started] { ++started; };
  ASSERT_TRUE(app_.applicationDidFinishLaunching());
  EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
  EXPECT_EQ(searchPaths(), (std::vector<std::string>{"ui/pics", "ui/ccb", "fonts", "map", "image"}));
  EXPECT_NE(director()->getRunningScene(), nullptr);
  EXPECT_EQ(started, 1);
  // Without a window the frame is the design size: 2:3, so the design width is kept.
  EXPECT_FLOAT_EQ(director()->getVisibleSize().width, 640);

  // A second launch (the host recreating its surface) adds no duplicate paths.
  ASSERT_TRUE(app_.applicationDidFinishLaunching());
  EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().size(), 5u);
}

TEST_F(AppDelegateTest, FirstSceneComesFromTheHookWhenSet) {
  engine::Scene* wanted = nullptr;
  // Stores the pointer while returning it, so the test can check that the very same scene is
  // running.
  AppDelegate::hooks().createFirstScene = [&wanted] { return wanted = engine::Scene::create(); };
  ASSERT_TRUE(app_.applicationDidFinishLaunching());
  EXPECT_EQ(director()->getRunningScene(), wanted);
}

// A first screen that would not open leaves its box naming the file: once the player has closed
// it (or at the back key) the game ends, rather than leaving a black window nothing answers.
TEST_F(AppDelegateTest, ARefusedFirstScreenEndsTheGameOnceItsBoxIsClosed) {
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "box closed");
    // Drops the scene of the previous pass, so the second way of leaving starts from a new launch.
    director()->reset();
    AppDelegate::hooks().createFirstScene = []() -> engine::Scene* {
      engine::MessageBox::show("A file of the game is missing or damaged", "Damaged game files");
      return nullptr;
    };
    // A refused launch still returns true and still runs a scene; wasLaunchRefused is what tells
    // it apart.
    ASSERT_TRUE(app_.applicationDidFinishLaunching());
    ASSERT_NE(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(app_.wasLaunchRefused());
    // Two frames with the box still open show that the refusal alone does not end the game.
    director()->tick(1.0f / 60);
    director()->tick(1.0f / 60);
    EXPECT_FALSE(director()->shouldQuit());
    if (byBackKey) {
      director()->getKeypadDispatcher()->dispatchBackClicked();
    } else {
      engine::MessageBox::closeAll();
      // After the box closes, a frame runs before the quit flag is checked; the back key path is
      // checked without one.
      director()->tick(1.0f / 60);
    }
    EXPECT_TRUE(director()->shouldQuit());
  }
}

TEST_F(AppDelegateTest, BackgroundStopsFramesTimeAndSound) {
  int paused = 0;
  AppDelegate::hooks().analyticsPause = [&paused] { ++paused; };
  app_.applicationDidEnterBackground();
  EXPECT_FALSE(director()->isAnimating());
  EXPECT_TRUE(director()->isPaused());
  EXPECT_TRUE(audioEngine()->areEffectsPaused());
  EXPECT_EQ(paused, 1);

  int resumed = 0;
  AppDelegate::hooks().analyticsResume = [&resumed] { ++resumed; };
  app_.applicationWillEnterForeground();
  EXPECT_TRUE(director()->isAnimating());
  EXPECT_FALSE(director()->isPaused());
  EXPECT_FALSE(audioEngine()->areEffectsPaused());
  EXPECT_EQ(resumed, 1);
}

TEST_F(AppDelegateTest, RateRewardIsPaidExactlyOnce) {
  // State 1 under key 12 means the reward is due. Paying adds 20 eggs to the 7 saved here, giving
  // 27, and moves the state to 2.
  MyCCUserDefault::saveIntForKey(12, 1);
  MyCCUserDefault::saveIntForKey("Egg_Count", 1, 7);
  app_.applicationWillEnterForeground();
  EXPECT_EQ(MyCCUserDefault::getIntForKey(12), 2);
  EXPECT_EQ(MyCCUserDefault::getIntForKey("Egg_Count", 1), 27);
  // ASSERT rather than EXPECT, because the next lines index the first box and must not run on an
  // empty list.
  ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
  EXPECT_EQ(engine::MessageBox::shown()[0].message, "You've just earned 20 dragon eggs!");
  EXPECT_EQ(engine::MessageBox::shown()[0].title, "Congratulations!");
  EXPECT_EQ(audioEngine()->playedEffects(), (std::vector<std::string>{"sound/get_coin.mp3"}));

  // With the state now 2, another trip through the background leaves 27 eggs and the single box.
  app_.applicationDidEnterBackground();
  app_.applicationWillEnterForeground();
  EXPECT_EQ(MyCCUserDefault::getIntForKey("Egg_Count", 1), 27);
  EXPECT_EQ(engine::MessageBox::shown().size(), 1u);
}

TEST_F(AppDelegateTest, OnlyRateStateOnePays) {
  for (int state : {0, 2, 3}) {
    MyCCUserDefault::saveIntForKey(12, state);
    app_.applicationWillEnterForeground();
    EXPECT_EQ(MyCCUserDefault::getIntForKey(12), state);
    // Egg_Count is never saved in this test, so 0 means no pass of the loop has paid.
    EXPECT_EQ(MyCCUserDefault::getIntForKey("Egg_Count", 1), 0);
  }
  EXPECT_TRUE(engine::MessageBox::shown().empty());
}

TEST_F(AppDelegateTest, MusicOffStaysOffButEffectsResumeAnyway) {
  // With keys 3 and 4 both at 1 the music stays silent on return, yet the effects are unpaused all
  // the same.
  MyCCUserDefault::saveIntForKey(3, 1);
  MyCCUserDefault::saveIntForKey(4, 1);
  app_.applicationDidEnterBackground();
  app_.applicationWillEnterForeground();
  EXPECT_FALSE(audioEngine()->isBackgroundMusicPlaying());
  EXPECT_FALSE(audioEngine()->areEffectsPaused());
}

TEST_F(AppDelegateTest, MusicOnResumesWithoutRestarting) {
  // The music checks need the real sound file, which a build without baked sounds lacks.
  if (!haveMusic()) GTEST_SKIP() << "sounds not baked";
  app_.applicationWillEnterForeground();  // nothing playing yet: starts the music
  EXPECT_TRUE(audioEngine()->isBackgroundMusicPlaying());
  app_.applicationDidEnterBackground();
  EXPECT_FALSE(audioEngine()->isBackgroundMusicPlaying());
  app_.applicationWillEnterForeground();
  EXPECT_TRUE(audioEngine()->isBackgroundMusicPlaying());
  EXPECT_EQ(audioEngine()->currentBackgroundMusic(), "sound/sounds_bg.mp3");
}

}  // namespace
