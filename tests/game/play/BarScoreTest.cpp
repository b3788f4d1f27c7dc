/*
 * Checks the score bar's arithmetic: how marker positions become star thresholds, how a score
 * ratio becomes stars and a fill width, and how seconds become a clock text. The numbers are
 * worked out on a small fixture layout, then the same proportions are confirmed on the shipped
 * one. Each test that loads a bar first chooses its resource root, because the two layouts live
 * under different ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/play/ChainsAndScoreBarLoader.h"
#include "Classes/shell/StringValue.h"
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/support/GameTestSupport.h"

namespace {

using engine::Vec2;

class BarScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::currentBackend()) engine::setBackend(std::make_unique<engine::NullBackend>());
    engine::Director::getInstance()->reset();
  }
  // The bars here never join a scene, so draining the pool is what frees them.
  void TearDown() override { engine::AutoreleasePool::instance().clear(); }

  // The fixture: a 480-wide frame whose markers sit at x 210, 330 and 450 of its own space,
  // the frame itself nested inside an offset node.
  static ChainsAndScoreBar* exampleBar() {
    GameTestSupport::useResourceRoot(GameTestSupport::testDataDir());
    return loadPanelAs<ChainsAndScoreBar>("game/panel_score_bar_example.ccbi", ChainsAndScoreBar::kClassName,
                                          ChainsAndScoreBarLoader::loader());
  }
};

TEST_F(BarScoreTest, ThresholdsAndStarsFollowTheMarkers) {
  ChainsAndScoreBar* bar = exampleBar();
  ASSERT_NE(bar, nullptr);
  // The fill starts 10 into the frame and is 200 wide unscaled, so the markers give (210 - 10) /
  // 200 = 1, 320 / 200 = 1.6 and 440 / 200 = 2.2. The largest scale stops 8 short of the frame's
  // end: (480 - 10 - 8) / 200 = 2.31.
  EXPECT_FLOAT_EQ(bar->getStarThresholdLow(), 1.0f);
  EXPECT_FLOAT_EQ(bar->getStarThresholdMiddle(), 1.6f);
  EXPECT_FLOAT_EQ(bar->getStarThresholdHigh(), 2.2f);
  EXPECT_FLOAT_EQ(bar->getProgressScaleMax(), 462.0f / 200.0f);

  engine::Sprite* fill = bar->getProBarPro();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->getScaleX(), 0.0f) << "a fresh bar shows an empty fill";
  EXPECT_EQ(fill->getAnchorPoint(), Vec2(0, 0.5f));
  EXPECT_EQ(fill->getPosition(), bar->getProBarBg()->getPosition() + Vec2(10, 0));

  const int scoreTargets = 100;
  // A star is earned on reaching its threshold, so 159 gives one and 160 gives two. A score of 500
  // is a ratio of 5, but the fill stops at 2.31.
  const struct {
    int score;
    int stars;
    float fill;
  } cases[] = {{0, 0, 0.0f},   {99, 0, 0.99f},  {100, 1, 1.0f}, {159, 1, 1.59f},
               {160, 2, 1.6f}, {219, 2, 2.19f}, {220, 3, 2.2f}, {500, 3, 2.31f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(bar->updateProBarPro(static_cast<float>(c.score) / scoreTargets), c.stars);
    EXPECT_NEAR(fill->getScaleX(), c.fill, 1e-6);
  }
}

TEST_F(BarScoreTest, TheShippedLayoutBindsEverythingAndEndsTheFillAtTheOneStarMarker) {
  GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
  ChainsAndScoreBar* bar = ChainsAndScoreBar::loadInstance();
  ASSERT_NE(bar, nullptr);
  for (engine::LabelTTF* label :
       {bar->getChainsAndTime(), bar->getChainsAndTimeCount(), bar->getScoreLabel(), bar->getScoreCount()}) {
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isShadowEnabled());
  }
  // Compared with the text table rather than literals, so the check holds in whichever language is
  // active.
  EXPECT_EQ(bar->getChainsAndTime()->getString(), Texts::kMoves.str());
  EXPECT_EQ(bar->getScoreLabel()->getString(), Texts::kScore.str());
  ASSERT_NE(bar->getProBarLow(), nullptr);
  ASSERT_NE(bar->getProBarMiddle(), nullptr);
  ASSERT_NE(bar->getProBarHigh(), nullptr);

  // The baked fill, unscaled, reaches the one-star marker; the star scores are 1.6 and 2.2
  // times the one-star score.
  engine::Sprite* fill = bar->getProBarPro();
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->getPositionX() + fill->getContentSize().width, bar->getProBarLow()->getPositionX());
  EXPECT_FLOAT_EQ(bar->getStarThresholdMiddle(), 1.6f);
  EXPECT_FLOAT_EQ(bar->getStarThresholdHigh(), 2.2f);
  const float frameEnd = bar->getProBarBg()->getPositionX() + bar->getProBarBg()->getContentSize().width;
  // The same rule as in the fixture, where 10 + 200 x 2.31 = 472 = 480 - 8.
  EXPECT_FLOAT_EQ(fill->getPositionX() + fill->getContentSize().width * bar->getProgressScaleMax(),
                  frameEnd - 8);
}

TEST_F(BarScoreTest, TimesAreMinutesAndSeconds) {
  // Both parts are padded to two digits: 75 is one minute and 15 seconds.
  EXPECT_EQ(ChainsAndScoreBar::formatTimes(75), "01:15");
  EXPECT_EQ(ChainsAndScoreBar::formatTimes(5), "00:05");
  EXPECT_EQ(ChainsAndScoreBar::formatTimes(600), "10:00");
}

TEST_F(BarScoreTest, AMissingLayoutGivesNoBar) {
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir());
  // The capture must exist before the load, because the missing file is reported while loading;
  // the caller itself just gets null.
  GameTestSupport::LogCapture log;
  EXPECT_EQ(ChainsAndScoreBar::loadInstance(), nullptr);
  EXPECT_TRUE(log.contains("gamescene_score_chains.ccbi"));
}

}  // namespace
