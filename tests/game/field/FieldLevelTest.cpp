// A level on the field: building it, the banner, the refill, the hint and the no-move reshuffle.
#include "game/field/FieldTestKit.h"

#include "Classes/field/FieldConstants.h"
#include "Classes/levels/BallBean.h"

namespace fieldtest {
namespace {

using engine::Vec2;

// Builds fields from level records and follows their opening and idle behaviour: the fill-up, the
// banner, the goods, the reshuffle, the hint and the pause. The usual path is to take a LevelBean
// from level(), change it, pass it to makeField(), then advance with frames() or seconds() and
// read the field's getters. The record has to be complete before makeField(), which builds the
// field from it. beans() makes the ball lists for those records, giving one type and colour to a
// whole set of points.
BallBeanList beans(const std::vector<Vec2>& at, int type, int colour = kColorNone) {
  BallBeanList list;
  for (const Vec2& p : at) list.emplace_back(BallBean::create(p.x, p.y, type, colour));
  return list;
}

TEST_F(FieldTest, RefillAddsOneBallAFrameUpToTheLevelCount) {
  LevelBean* l = level(40);
  std::vector<Vec2> fixed;
  // Two rows of five: i % 5 picks the column and i / 5 the row, so i = 7 lands at (300, 200).
  for (int i = 0; i < 10; ++i) fixed.emplace_back(100.0f + 100 * (i % 5), 100.0f + 100 * (i / 5));
  l->setDefaultBalls(beans(fixed, kBallTypeNormal, 7));  // the record's colour is not used
  makeField(l, false);
  EXPECT_EQ(ballCount(), 10);
  for (int frame = 1; frame <= 45; ++frame) {
    frames(1);
    // The sum reaches 40 at frame 30; the other 15 frames prove that the refill stops there.
    ASSERT_EQ(ballCount(), std::min(10 + frame, 40)) << "frame " << frame;
  }
  for (const BallRef& b : field->ballsInBodyOrder()) {
    EXPECT_LE(b->getBallcolorType(), 4);
    EXPECT_GE(b->getPositionX(), 0);
    EXPECT_LE(b->getPositionX(), 640);
  }
}

TEST_F(FieldTest, DefaultDropRangeDropsAcrossTheWholeWidth) {
  LevelBean* l = level(30);
  l->setMinDropRange(LevelBean::kDefaultMinDropRange);  // 640 and 0: reversed
  l->setMaxDropRange(LevelBean::kDefaultMaxDropRange);
  makeField(l);
  for (int frame = 0; frame < 30; ++frame) {
    // Stepping singly makes the front body this frame's drop; with two frames at once, one ball in
    // two would go unchecked.
    frames(1);
    const Ball* newest = field->ballsInBodyOrder().front().get();  // Box2D lists the newest body first
    EXPECT_GE(newest->getPositionX(), 0);
    EXPECT_LT(newest->getPositionX(), 640);
    EXPECT_EQ(newest->getPositionY(), 700);
  }
  EXPECT_EQ(ballCount(), 30);
}

TEST_F(FieldTest, LevelRecordsBuildWallsFloorIceAndExpandBalls) {
  LevelBean* l = level();
  l->setIceBalls(beans({{100, 300}, {170, 300}}, kBallTypeIceTwoLayers, 2));
  l->setExpandBalls(beans({{300, 300}, {400, 300}}, kBallTypeDragonEgg));
  l->setRewardEggs(2);
  l->setLimitChains(12);
  makeField(l);
  EXPECT_NE(field->getChildByTag(field::kTagWalls), nullptr);
  ASSERT_NE(field->getChildByTag(field::kTagFloor), nullptr);
  EXPECT_FALSE(field->getChildByTag(field::kTagFloor)->isVisible());
  // The ice tally goes by ball, not by layer: two balls of the two-layer type give 2, not 4.
  EXPECT_EQ(field->getIceLeft(), 2);
  EXPECT_EQ(field->getChainsLeft(), 12);
  EXPECT_EQ(countType(kBallTypeDragonEgg), 2);
  frames(1);
  EXPECT_EQ(field->getIceLeft(), 2);
  EXPECT_EQ(field->getEggsEarned(), 0);
  EXPECT_FALSE(field->isStarted());
  seconds(1.7f);  // "Ready!" and "Go!" have run
  EXPECT_TRUE(field->isStarted());
  EXPECT_GE(field->getGoodsCountdown(), 2);
  EXPECT_LE(field->getGoodsCountdown(), 5);
  EXPECT_TRUE(field->isTouchEnabled());
}

TEST_F(FieldTest, BadLevelDataIsLoggedOnceAndPlayGoesOn) {
  // Capturing has to start before makeField(), or messages logged while the field is built would
  // be lost.
  GameTestSupport::LogCapture log;
  LevelBean* l = level(5, {0, 9});
  l->setLevelMap("no_such_map");
  makeField(l);
  frames(10);
  EXPECT_EQ(log.count("map/no_such_map.png"), 1);
  EXPECT_EQ(log.count("container shape 'no_such_map'"), 1);
  // Five balls are dropped with colour 9 in the level's list, yet the complaint comes once, not
  // once a ball.
  EXPECT_EQ(log.count("colour 9"), 1);
  EXPECT_EQ(ballCount(), 5);
  for (const BallRef& b : field->ballsInBodyOrder()) EXPECT_EQ(b->getBallcolorType(), 0);
  EXPECT_NE(field->getChildByTag(field::kTagWalls), nullptr);  // the bolts still find a wall node
}

TEST_F(FieldTest, FromLevelThirtyOneBallsWaitForTheBanner) {
  LevelBean* l = level();
  l->setLevelNum(31);
  l->setDefaultBalls(beans({{300, 500}}, kBallTypeNormal, 0));
  makeField(l, false);
  // The two one-second waits lie on either side of "Go!": the ball hangs at 500 after the first
  // and has dropped after the second.
  seconds(1.0f);
  EXPECT_FLOAT_EQ(field->ballsInBodyOrder()[0]->getPositionY(), 500);
  seconds(1.0f);
  EXPECT_LT(field->ballsInBodyOrder()[0]->getPositionY(), 500);
}

// From level 31 the step starts at "Go!", so play starts with the container still empty: no
// move can be judged missing, and no goods dropped, before the refill has brought the level's
// balls in (goods dropped into the empty container fell to the floor before any move).
TEST_F(FieldTest, AnEmptyContainerAtGoIsFilledBeforeItsNoMoveCheckAndItsGoods) {
  LevelBean* l = level(30);
  l->setLevelNum(31);
  l->setGoodsRate(1);
  l->setCollectGoods(beans({{0, 0}, {0, 0}}, kBallTypeGoodsMascot));
  makeField(l, false);
  // The limit of 100 frames turns a banner that never ends into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 100 && !field->isStarted(); ++i) frames(1);
  ASSERT_TRUE(field->isStarted());
  bool shown = false;
  // A reshuffle label also ends the loop, so an early reshuffle is reported below with the ball
  // count at that moment.
  while (field->getBallsInWorld() < 30 && !shown) {
    EXPECT_EQ(field->getPendingGoodsCount(), 2u) << "goods dropped with " << field->getBallsInWorld() << " balls in";
    frames(1);
    shown = field->getChildByTag(field::kTagNoMoveLabel) != nullptr;
  }
  EXPECT_FALSE(shown) << "reshuffled with " << field->getBallsInWorld() << " balls in";
  EXPECT_EQ(field->getBallsInWorld(), 30);
  frames(1);
  EXPECT_LT(field->getPendingGoodsCount(), 2u);
  // Dropping goods only takes them off the pending list; they still count as left, as nothing has
  // collected them.
  EXPECT_EQ(field->getGoodsLeft(), 2);
}

TEST_F(FieldTest, NoMoveLeftReshufflesUnlessARewardBallIsOnTheField) {
  for (bool withReward : {false, true}) {
    SCOPED_TRACE(withReward);
    // The second pass must take the first pass's field off the scene before it makes its own.
    if (field) scene->removeChild(field.get());
    makeField(level());
    // No two of these can link: the five colours differ, and the balls stand 120 apart where a
    // link needs less than 73.
    for (int i = 0; i < 5; ++i) field->addNormalBall2Container(i, Vec2(80.0f + 120 * i, 300));
    // The reward ball can be set off by itself, so it counts as a move although no pair exists.
    if (withReward) field->addRewardGoods2Container("", kBallTypeMeteor, 0, Vec2(320, 600));
    startPlay();
    frames(2);
    if (withReward) {
      EXPECT_EQ(field->getChildByTag(field::kTagNoMoveLabel), nullptr);
      EXPECT_FALSE(field->isBusy());
      continue;
    }
    ASSERT_NE(field->getChildByTag(field::kTagNoMoveLabel), nullptr);
    EXPECT_TRUE(field->isBusy());
    EXPECT_FALSE(field->isTouchEnabled());
    // A pair to play once the label has gone, so no second reshuffle follows.
    field->addNormalBall2Container(0, Vec2(200, 600));
    // At 70 from the ball before it and of the same colour, this one completes a pair.
    field->addNormalBall2Container(0, Vec2(270, 600));
    seconds(1.5f);
    EXPECT_FALSE(field->isBusy());
    EXPECT_TRUE(field->isTouchEnabled());
  }
}

TEST_F(FieldTest, HintHaloOnTheFirstPairAfterIdleSeconds) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(100, 300));
  field->addNormalBall2Container(0, Vec2(170, 300));
  field->addNormalBall2Container(1, Vec2(400, 300));
  // Setting the idle time directly spares the wait; the next frame then shows the hint.
  field->setIdleSeconds(5);
  frames(1);
  int halos = 0;
  // Each comparison adds 0 or 1, so the sum is the number of balls wearing a halo; the lone ball
  // of colour 1 must not add to it.
  for (const BallRef& b : field->ballsInBodyOrder()) halos += b->getChildByTag(field::kTagHalo) != nullptr;
  EXPECT_EQ(halos, 2);
  // After a hint the timer restarts from 3, not 0, so the next one needs a shorter wait.
  EXPECT_EQ(field->getIdleSeconds(), 3);
}

// While the finger holds a group the hint stays quiet; the idle timer still starts over.
TEST_F(FieldTest, NoHintHaloWhileAGroupIsHeld) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(100, 300));
  field->addNormalBall2Container(0, Vec2(170, 300));
  field->addNormalBall2Container(1, Vec2(400, 300));
  field->addNormalBall2Container(1, Vec2(470, 300));
  frames(1);
  // Colour 1 is held while the colour 0 pair stays free, so a missing halo comes from the hold and
  // not from a lack of pairs.
  down(Vec2(400, 300));
  ASSERT_EQ(field->getSelection().size(), 2u);
  field->setIdleSeconds(5);
  frames(1);
  for (const BallRef& b : field->ballsInBodyOrder()) EXPECT_EQ(b->getChildByTag(field::kTagHalo), nullptr);
  EXPECT_TRUE(field->getHintPair().empty());
  EXPECT_EQ(field->getIdleSeconds(), 3);
}

TEST_F(FieldTest, PauseStopsTheStepAndResumeDropsTheSelection) {
  makeField(level(), false);
  field->addNormalBall2Container(0, Vec2(100, 500));
  field->addNormalBall2Container(0, Vec2(170, 500));
  field->resume();  // without a pause: nothing
  EXPECT_FALSE(field->isPaused());
  down(Vec2(100, 500));
  ASSERT_EQ(field->getSelection().size(), 2u);
  field->pause();
  // The height is read after pause(), so any later change would mean the step still ran.
  const float y = field->ballsInBodyOrder()[0]->getPositionY();
  frames(10);
  EXPECT_FLOAT_EQ(field->ballsInBodyOrder()[0]->getPositionY(), y);
  field->resume();
  EXPECT_TRUE(field->getSelection().empty());
  EXPECT_FALSE(field->isTouchActive());
  for (const BallRef& b : field->ballsInBodyOrder()) EXPECT_EQ(b->getChildByTag(field::kTagCover), nullptr);
  frames(10);
  // Falling again shows that the pause had held the ball, which was not simply lying at rest.
  EXPECT_LT(field->ballsInBodyOrder()[0]->getPositionY(), y);
}

}  // namespace
}  // namespace fieldtest
