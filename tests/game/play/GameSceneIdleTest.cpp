// What a level costs the window while the player does nothing: the field at rest redraws only
// the few pixels that still move (the settings button pulses, the hint halo plays), and a paused
// level shows no new frame at all.
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "game/play/GameSceneTestKit.h"
#include "game/support/OffscreenSdl.h"

namespace scenetest {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr long kWindowPixels = 640L * 960;

class GameSceneIdleTest : public GameTestSupport::OffscreenRenderTest<GameSceneTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    director()->setFixedDeltaTime(1.0f / kFramesPerSecond);
  }
  // Level 1 after its banner, the balls fallen and asleep.
  void restOnLevelOne() {
    engine::Random::seed(7);
    ASSERT_TRUE(open(1));
    for (int i = 0; i < 8 * kFramesPerSecond; ++i) director()->tick(1.0f / kFramesPerSecond);
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) director()->drawScene();
    ASSERT_TRUE(game->getField()->isStarted());
  }
};

TEST_F(GameSceneIdleTest, AtRestOnlyTheMovingCornersAreDrawnAgain) {
  restOnLevelOne();
  const unsigned long shown = sdl->presentedFrames();
  long redrawn = 0;
  for (int i = 0; i < kFramesPerSecond; ++i) {
    director()->drawScene();
    redrawn += sdl->presentedFrames() > shown + static_cast<unsigned long>(i) ? sdl->lastRedrawnPixels() : 0;
  }
  // The pulse and the halo move at most 30 times a second, on the same frames.
  EXPECT_LE(sdl->presentedFrames() - shown, static_cast<unsigned long>(kFramesPerSecond / 2 + 1));
  // Over the second, on average less than a twentieth of the window per frame.
  EXPECT_LT(redrawn, kFramesPerSecond * kWindowPixels / 20)
      << redrawn / kFramesPerSecond << " pixels a frame";
}

TEST_F(GameSceneIdleTest, APausedLevelShowsNoNewFrame) {
  restOnLevelOne();
  director()->pause();
  director()->drawScene();
  const unsigned long shown = sdl->presentedFrames();
  const unsigned long drawn = director()->getDrawnFrames();
  for (int i = 0; i < kFramesPerSecond; ++i) director()->drawScene();
  EXPECT_EQ(sdl->presentedFrames(), shown);
  EXPECT_EQ(director()->getDrawnFrames(), drawn);
  EXPECT_FALSE(director()->hasTimedWork());
  director()->resume();
}

}  // namespace
}  // namespace scenetest
