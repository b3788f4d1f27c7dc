// The level clock: seconds and moves, the goal per mode, the bonus waves and the end report.
#include "game/field/FieldTwoKit.h"

#include "Classes/field/rules/LevelGoal.h"
#include "Classes/shell/StringValue.h"

namespace fieldtwo {
namespace {

TEST(FieldLevelGoal, ByMode) {
  struct Case {
    const char* mode;
    int score, ice, goods;
    bool reached;
  };
  const Case cases[] = {
      {"classic times", 500, 0, 3, true},  {"classic times", 499, 0, 0, false},
      {"classic times", 900, 1, 0, false}, {"classic chains", 500, 2, 2, true},
      {"classic chains", 10, 0, 0, false}, {"drop down", 0, 0, 0, true},
      {"drop down", 900, 1, 0, false},     {"drop down", 900, 0, 1, false},
      {"any other", 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelGoal::isReached(c.mode, c.score, 500, c.ice, c.goods), c.reached)
        << c.mode << " " << c.score << " " << c.ice << " " << c.goods;
  }
}

// A timed level counts its seconds down to 0 and ends on the next tick, won only with the target
// reached and no ice left, whatever goods are missing; the report repeats until the field pauses.
TEST_F(FieldTwoTest, ClassicTimesCountsDownAndEndsOnTheTickAfterZero) {
  struct Case {
    int seconds, target;
    bool ice;
    int state;
  };
  for (const Case& c : {Case{60, 0, false, 2}, Case{3, 100, false, 1}, Case{3, 0, true, 1}}) {
    SCOPED_TRACE(c.seconds * 10 + c.ice);
    if (field) scene->removeChild(field.get());
    rec = Recorder();
    LevelBean* l = movesLevel(0, c.target);
    l->setLevelMode(kModeClassicTimes);
    l->setLimitTimes(c.seconds);
    l->setCollectGoods(beans({{0, 0}}, kBallTypeGoodsPlant));  // never collected
    if (c.ice) l->setIceBalls(beans({{320, 300}}, kBallTypeIceOneLayer, 1));
    open(l);
    keepAPair();
    startPlay();
    field->setIdleSeconds(-100000);  // no hint reset in the way of counting ticks
    for (int s = c.seconds - 1; s >= 0; --s) {
      ASSERT_TRUE(tick());
      ASSERT_EQ(rec.times.back(), s);
      ASSERT_TRUE(rec.ends.empty());
    }
    EXPECT_EQ(static_cast<int>(rec.times.size()), c.seconds);
    EXPECT_FALSE(field->isGameTouchDisabled());
    ASSERT_TRUE(tick());
    ASSERT_EQ(rec.ends.size(), 1u);
    EXPECT_EQ(rec.ends[0].state, c.state);
    EXPECT_EQ(rec.ends[0].iceLeft, c.ice ? 1 : 0);
    EXPECT_TRUE(field->isGameTouchDisabled());
    ASSERT_TRUE(tick());
    EXPECT_EQ(rec.ends.size(), 2u);  // sent again: nobody paused the field
    field->pause();
    seconds(2);
    EXPECT_EQ(rec.ends.size(), 2u);
    EXPECT_EQ(static_cast<int>(rec.times.size()), c.seconds);
  }
}

TEST_F(FieldTwoTest, ClassicChainsWonByTheLastMoveHasNoBannerAndNoWaves) {
  rec.pauseOnEnd = true;
  open(movesLevel(1, 100));
  keepAPair();
  startPlay();
  crushPair(Vec2(300, 300));
  EXPECT_EQ(field->getChainsLeft(), 0);
  seconds(3);
  ASSERT_EQ(rec.ends.size(), 1u);
  EXPECT_EQ(rec.ends[0].state, 2);
  EXPECT_EQ(rec.ends[0].score, 100);
  EXPECT_FALSE(field->isCompleteShown());
  EXPECT_EQ(labelsSaying(Texts::kLevelCompleted.str()), 0);
  EXPECT_EQ(countType(kBallTypeLightning) + countType(kBallTypeCrossLightning), 0);
  EXPECT_TRUE(field->isPaused());
}

// Reached with three moves left: the banner, then a wave every 0.6 s: a cross lightning ball
// (3 is odd) for free, then each wave fires the last one for a move and leaves the next kind;
// the fourth fires the last and places nothing; the next tick reports the win with every point.
TEST_F(FieldTwoTest, ClassicChainsReachedEarlyTurnsTheMovesLeftIntoFireworks) {
  rec.pauseOnEnd = true;
  LevelBean* l = movesLevel(4, 100);
  std::vector<Vec2> grid;
  for (int i = 0; i < 24; ++i) grid.emplace_back(80.0f + 100 * (i % 6), 150.0f + 100 * (i / 6));
  l->setDefaultBalls(beans(grid, kBallTypeNormal, 0));
  l->setBallsCount(8);  // fewer than on the field: no refill, the picks come from the newest eight
  open(l);
  keepAPair();
  startPlay();
  crushPair(Vec2(250, 560));
  ASSERT_EQ(field->getChainsLeft(), 3);
  ASSERT_EQ(field->getScore(), 100);
  ASSERT_TRUE(tick());
  ASSERT_TRUE(field->isCompleteShown());
  EXPECT_TRUE(field->isGameTouchDisabled());
  EXPECT_EQ(labelsSaying(Texts::kLevelCompleted.str()), 1);
  const int balls = ballCount();
  struct Wave {
    int chains, lightning, cross;
  };
  // Midway between the waves: the banner runs 1.9 s, the first wave comes 0.6 s after it.
  seconds(2.2f);
  EXPECT_EQ(ballCount(), balls);
  EXPECT_EQ(countType(kBallTypeCrossLightning), 0);
  for (const Wave& w : {Wave{3, 0, 1}, Wave{2, 1, 0}, Wave{1, 0, 1}, Wave{0, 0, 0}}) {
    SCOPED_TRACE(w.chains);
    seconds(0.6f);
    EXPECT_EQ(field->getChainsLeft(), w.chains);
    EXPECT_EQ(countType(kBallTypeLightning), w.lightning);
    EXPECT_EQ(countType(kBallTypeCrossLightning), w.cross);
    EXPECT_TRUE(rec.ends.empty());
  }
  EXPECT_EQ(rec.chains, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_GT(field->getScore(), 100);
  seconds(4);
  ASSERT_EQ(rec.ends.size(), 1u);
  EXPECT_EQ(rec.ends[0].state, 2);
  EXPECT_EQ(rec.ends[0].score, field->getScore());
  EXPECT_EQ(rec.scores.back(), field->getScore());
}

// A drop-down level is won the moment its last ice ball and goods item are gone, whatever the
// score; it fails when the moves run out first.
TEST_F(FieldTwoTest, DropDownIsWonWhenIceAndGoodsAreGone) {
  for (bool iceFirst : {true, false}) {
    SCOPED_TRACE(iceFirst);
    if (field) scene->removeChild(field.get());
    rec = Recorder();
    rec.pauseOnEnd = true;
    LevelBean* l = movesLevel(iceFirst ? 5 : 1);
    l->setLevelMode(kModeDropDown);
    l->setIceBalls(beans({{200, 300}}, kBallTypeIceOneLayer, 0));
    l->setCollectGoods(beans({{0, 0}}, kBallTypeGoodsMascot));
    l->setDropHeight(40);  // the goods drop right onto the floor
    open(l);
    field->addNormalBall2Container(0, Vec2(270, 300));
    keepAPair();
    startPlay();
    frames(10);
    ASSERT_EQ(field->getGoodsLeft(), 0);
    ASSERT_EQ(rec.goods.size(), 1u);
    ASSERT_TRUE(tick());
    EXPECT_FALSE(field->isCompleteShown());  // the ice is still there
    if (iceFirst) {
      down(Vec2(270, 300));
      up();
      ASSERT_EQ(field->getChainsLeft(), 4);
      ASSERT_TRUE(tick());
      EXPECT_EQ(field->getIceLeft(), 0);
      EXPECT_TRUE(field->isCompleteShown());
      EXPECT_EQ(labelsSaying(Texts::kLevelCompleted.str()), 1);
      seconds(6);
      ASSERT_EQ(rec.ends.size(), 1u);
      EXPECT_EQ(rec.ends[0].state, 2);
    } else {
      crushPair(Vec2(400, 450), 2);
      seconds(3);
      ASSERT_EQ(rec.ends.size(), 1u);
      EXPECT_EQ(rec.ends[0].state, 1);
      EXPECT_EQ(rec.ends[0].iceLeft, 1);
      EXPECT_EQ(rec.ends[0].mascots, 1);
    }
  }
}

// The end report waits while the field is busy (0.7 s after a crush) and, while balls roll,
// goes out at the third tick all the same.
TEST_F(FieldTwoTest, EndReportWaitsForBusyAndAtMostThreeRollingTicks) {
  struct Case {
    bool rolling;
    float releaseAfterTick;
    int reportTick;
  };
  for (const Case& c : {Case{false, 0.6f, 2}, Case{true, 0.05f, 3}}) {
    SCOPED_TRACE(c.rolling);
    if (field) scene->removeChild(field.get());
    rec = Recorder();
    rec.pauseOnEnd = true;
    open(movesLevel(1, 100));
    keepAPair();
    std::vector<Ball*> rollers;
    if (c.rolling) {
      for (int i = 0; i < 4; ++i)
        rollers.push_back(field->addNormalBall2Container(i, Vec2(100, 150.0f + 100 * i)));
    }
    startPlay();
    for (Ball* b : rollers) b->getBody()->SetLinearVelocity(b2Vec2(0.2f, 0));
    ASSERT_TRUE(tick());
    seconds(c.releaseAfterTick);
    crushPair(Vec2(400, 450));
    ASSERT_EQ(field->getChainsLeft(), 0);
    for (int n = 1; n <= c.reportTick; ++n) {
      ASSERT_TRUE(tick());
      EXPECT_EQ(field->getIdleSeconds(), n);
      EXPECT_TRUE(field->isGameTouchDisabled());
      EXPECT_EQ(rec.ends.size(), n == c.reportTick ? 1u : 0u) << "tick " << n;
      EXPECT_EQ(field->isSettled(), !c.rolling);
    }
    ASSERT_EQ(rec.ends.size(), 1u);
    EXPECT_EQ(rec.ends[0].state, 2);
    EXPECT_EQ(gameDelay, 0);
  }
}

// With no ball count a wave picks no ball; once nothing is left to fire, the phase ends.
TEST_F(FieldTwoTest, BonusWaveWithoutABallCountPicksNoBall) {
  open(movesLevel(3));
  for (int i = 0; i < 5; ++i) field->addNormalBall2Container(i, Vec2(80.0f + 120 * i, 300));
  pin(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(320, 500)), 90);
  field->updateRewardBalls(0);  // the lightning goes off for free (first wave)
  EXPECT_EQ(playCount("sound/effect_flash.mp3"), 1);
  EXPECT_EQ(field->getChainsLeft(), 3);
  frames(1);
  EXPECT_EQ(ballCount(), 5);
  field->updateRewardBalls(0);
  EXPECT_EQ(ballCount(), 5);
  EXPECT_EQ(field->getChainsLeft(), 0);
  ASSERT_FALSE(rec.chains.empty());
  EXPECT_EQ(rec.chains.back(), 0);
}

// The picked ball may be a reward ball of the wave's own list: removed, it is never fired nor
// charged; the older reward ball still goes off for a move.
TEST_F(FieldTwoTest, BonusWaveSkipsThePickedRewardBall) {
  LevelBean* l = movesLevel(3);
  l->setBallsCount(1);  // the pick is always the newest ball
  open(l);
  pin(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(100, 300)), 0);
  BallRef picked(pin(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(400, 500)), 0));
  isFlag = true;  // a later wave: fired balls cost a move
  field->updateRewardBalls(0);
  EXPECT_TRUE(picked->isRemoved());
  EXPECT_EQ(playCount("sound/effect_flash.mp3"), 1);
  EXPECT_EQ(field->getChainsLeft(), 2);
  EXPECT_EQ(rec.chains, std::vector<int>{2});
  ASSERT_EQ(ballCount(), 1);
  Ball* placed = field->ballsInBodyOrder()[0].get();
  EXPECT_EQ(placed->getBallType(), kBallTypeLightning);  // 2 left: even
  EXPECT_EQ(placed->getPosition(), Vec2(400, 500));
}

}  // namespace
}  // namespace fieldtwo
