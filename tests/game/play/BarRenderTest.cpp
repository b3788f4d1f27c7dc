/*
 * Draws the play screen's bars once into an offscreen SDL window and checks the pixels read back.
 * The fixture resets the state shared through singletons (store, director, autorelease pool,
 * language) before the test and most of it again afterwards, so nothing carries over. The test
 * stores prop counts, fills the bars, runs them in a scene, then compares the frame with a golden
 * image and probes single pixels of the progress fill.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/backend/FontAliases.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/support/GameTestSupport.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace {

class BarRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameTestSupport::clearStore();
    GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    sdl = GameTestSupport::useOffscreenSdl();
    // A fatal failure here makes gtest skip the test body, so the body can use sdl unchecked;
    // TearDown still runs.
    ASSERT_TRUE(sdl);
    engine::Device::setLanguageOverride(engine::LanguageType::English);
    StringValue::resetLanguageForTests();
    director()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
  }
  void TearDown() override {
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    engine::Device::clearLanguageOverride();
    StringValue::resetLanguageForTests();
    GameTestSupport::dropOffscreenSdl();
  }
  static engine::Director* director() { return engine::Director::getInstance(); }

  // Borrowed from GameTestSupport, which also drops the backend in TearDown.
  engine::SdlBackend* sdl = nullptr;
};

bool greenish(const engine::Color4B& c) {
  // Brightness alone is not enough: a light grey (200, 200, 200) passes the first test but fails
  // 200 > 260.
  return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 60;
}

// Both bars as the game scene places them, with numbers in: the picture matches its golden, and
// the progress fill is checked where it must and must not be.
TEST_F(BarRenderTest, BarsDrawWithTheFillUpToItsRatio) {
  const char* counts[] = {"3", "1", "0", "12"};
  // Slots count from 1 and the array from 0, so slot 4 gets "12".
  for (int slot = 1; slot <= 4; ++slot)
    MyCCUserDefault::saveDataByKeyValue("Prop_Info", slot, counts[slot - 1]);

  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(engine::Color4B(20, 24, 60, 255)));

  ChainsAndScoreBar* top = ChainsAndScoreBar::loadInstance();
  PropAndTargetBar* bottom = PropAndTargetBar::loadInstance();
  // A second instance, so one picture covers both the goods target and the score target.
  PropAndTargetBar* middle = PropAndTargetBar::loadInstance();
  ASSERT_TRUE(top && bottom && middle);
  top->ignoreAnchorPointForPosition(false);
  top->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  // With the anchor at the centre, this puts the bar's upper edge at 960, the top of the design
  // area.
  top->setPosition(320, 960 - top->getContentSize().height / 2);
  top->getChainsAndTimeCount()->setString("25");
  top->getScoreCount()->setString("1234");
  top->updateProBarPro(1.3f);
  scene->addChild(top, 101, 1007);

  bottom->setPosition(0, 0);
  bottom->initTargetGoodsContent(3, 0, 2, "baiyang");
  scene->addChild(bottom, 101, 1006);
  middle->setPosition(0, 400);
  middle->initTargetContent(1500);
  scene->addChild(middle, 101);

  director()->runWithScene(scene);
  director()->drawScene();
  engine::Image shot;
  ASSERT_TRUE(sdl->readPixels(shot));
  GameTestSupport::expectMatchesGolden(shot, "bars");

  // Fill from frame x 180 to 180 + 1.3 x 120 = 336, on the frame's middle line.
  const float frameY =
      top->getPositionY() - top->getContentSize().height / 2 + top->getProBarBg()->getPositionY();
  // Scene y grows upwards and image rows downwards, hence the flip; it relies on one design unit
  // per pixel.
  const int row = 960 - static_cast<int>(frameY);
  EXPECT_TRUE(greenish(shot.pixelAt(250, row)));
  // 330 and 345 bracket the expected end at 336, so a fill ten pixels too short or too long fails.
  EXPECT_TRUE(greenish(shot.pixelAt(330, row)));
  EXPECT_FALSE(greenish(shot.pixelAt(345, row)));
  EXPECT_FALSE(greenish(shot.pixelAt(400, row)));
}

}  // namespace
