#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <box2d/box2d.h>

#include "Classes/field/BallsContainer.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/GameConstants.h"
#include "engine/backend/FontAliases.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "game/play/GameSceneTestKit.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace scenetest {
namespace {

class GameSceneRenderTest : public GameTestSupport::OffscreenRenderTest<GameSceneTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    director()->setFixedDeltaTime(1.0f / 60);
    director()->setClearColor(engine::Color4B(0, 0, 0, 255));
  }
};

int channelDistance(const engine::Color4B& a, const engine::Color4B& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// Level 1 once "Ready!" and "Go!" have passed: the balls have fallen into the jar, the bars
// frame the field, and the backdrop fills the screen.
TEST_F(GameSceneRenderTest, LevelOneAfterTheBannerMatchesTheGolden) {
  engine::Random::seed(7);
  ASSERT_TRUE(open(1));
  for (int i = 0; i < 150; ++i) director()->tick(1.0f / 60);
  ASSERT_TRUE(game->getField()->isStarted());
  director()->drawScene();
  engine::Image shot;
  ASSERT_TRUE(sdl->readPixels(shot));
  ASSERT_EQ(shot.width(), 640);
  ASSERT_EQ(shot.height(), 960);

  // The backdrop reaches every corner: no pure black from the clear colour is left there.
  for (auto [x, y] : {std::pair{2, 2}, {637, 2}, {2, 957}, {637, 957}, {320, 480}})
    EXPECT_GT(channelDistance(shot.pixelAt(x, y), engine::Color4B(0, 0, 0, 255)), 0) << x << "," << y;

  GameTestSupport::expectMatchesGolden(shot, "gamescene_level1");
}

// Every bead in its six colours, bare, under one and two layers of nailed ice, under loose ice
// and under a net, held still on an emptied field: the colour and the symbol read through each.
TEST_F(GameSceneRenderTest, BeadsUnderIceAndNetsMatchTheGolden) {
  engine::Random::seed(7);
  LevelBean* level = LevelXmlParse::getLevel(1);
  ASSERT_TRUE(level);
  level->setBallsColorType({0, 1, 2, 3, 4, 5});  // nets take a level colour; reloaded for the next test
  ASSERT_TRUE(open(1));
  for (int i = 0; i < 150; ++i) director()->tick(1.0f / 60);
  BallsContainer* field = game->getField();
  ASSERT_TRUE(field->isStarted());
  field->getWorld()->SetGravity(b2Vec2(0, 0));
  for (const BallRef& ball : field->ballsInBodyOrder()) ball->destroyBall();
  // Touching columns, one per colour: groups stand, so the field sees a move and keeps still.
  for (int c = 0; c < 6; ++c) {
    const float x = 80 + 96 * c;
    ASSERT_TRUE(field->addNormalBall2Container(c, {x, 110}));
    ASSERT_TRUE(field->addIceBall2Container(kBallTypeIceOneLayer, c, {x, 182}));
    ASSERT_TRUE(field->addIceBall2Container(kBallTypeIceTwoLayers, c, {x, 254}));
    ASSERT_TRUE(field->addIceBall2Container(kBallTypeIceLoose, c, {x, 326}));
    ASSERT_TRUE(field->addExpandBall2Container(kBallTypeNetted, {x, 398}));
  }
  director()->tick(1.0f / 60);
  director()->drawScene();
  engine::Image shot;
  ASSERT_TRUE(sdl->readPixels(shot));
  GameTestSupport::expectMatchesGolden(shot, "field_bead_layers");
}

// Windows of other shapes keep the design size and show more around it: the backdrop still
// covers the whole window and the field stays centred between the bars.
TEST_F(GameSceneRenderTest, OtherWindowShapesAreFilled) {
  for (auto [w, h] : {std::pair{960, 960}, {640, 1136}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    sdl = GameTestSupport::useOffscreenSdl(w, h);
    ASSERT_TRUE(sdl);
    director()->setDesignResolutionSize(640, 960, AppDelegate::resolutionPolicyForFrame(engine::Size(w, h)));
    PlayResources::ensureLoaded();
    ASSERT_TRUE(open(1));
    const engine::Size visible = director()->getVisibleSize();
    EXPECT_FLOAT_EQ(game->getField()->getPositionX(), visible.width / 2);
    EXPECT_FLOAT_EQ(game->getPropBar()->getPositionX() + game->getPropBar()->getContentSize().width / 2,
                    visible.width / 2);
    director()->drawScene();
    engine::Image shot;
    ASSERT_TRUE(sdl->readPixels(shot));
    expectGolden(shot, "gamescene_" + std::to_string(w) + "x" + std::to_string(h));
    const int W = shot.width(), H = shot.height();
    for (auto [x, y] : {std::pair{1, 1}, {W - 2, 1}, {1, H - 2}, {W - 2, H - 2}})
      EXPECT_GT(channelDistance(shot.pixelAt(x, y), engine::Color4B(0, 0, 0, 255)), 0) << x << "," << y;
  }
}

}  // namespace
}  // namespace scenetest
