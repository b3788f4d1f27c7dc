// Touching groups without a prop: the flood fill, crushing, scores, moves and reward balls.
#include "game/field/FieldTestKit.h"

#include "Classes/field/BaseBall.h"
#include "Classes/field/FieldConstants.h"
#include "engine/core/TouchDispatcher.h"

namespace fieldtest {
namespace {

using engine::Vec2;

// Five balls 70 apart form one group, touched at its middle one (x = 240). At 50 points a ball the
// release scores 250, and it takes one of the 20 moves.
TEST_F(FieldTest, GroupOfFiveScoresSpendsAMoveAndLeavesLightningAtTheTouch) {
  makeField(level());
  for (int i = 0; i < 5; ++i) field->addNormalBall2Container(0, Vec2(100.0f + 70 * i, 300));
  field->addNormalBall2Container(1, Vec2(100, 600));
  down(Vec2(240, 300));
  EXPECT_TRUE(claimed);
  ASSERT_EQ(field->getSelection().size(), 5u);
  // The touched ball leads the selection, and that order later decides where the reward goes.
  EXPECT_EQ(field->getSelection().front()->getPosition(), Vec2(240, 300));
  for (const BallRef& b : field->getSelection()) EXPECT_NE(b->getChildByTag(field::kTagCover), nullptr);
  up();
  EXPECT_EQ(field->getScore(), 250);
  EXPECT_EQ(field->getChainsLeft(), 19);
  Ball* lightning = firstOfType(kBallTypeLightning);
  ASSERT_NE(lightning, nullptr);
  EXPECT_EQ(lightning->getPosition(), Vec2(240, 300));
  // One entry in each list: the listener hears once per release with the total, not once per ball.
  EXPECT_EQ(listener.scores, std::vector<int>{250});
  EXPECT_EQ(listener.chains, std::vector<int>{19});
  EXPECT_EQ(playCount("sound/sfx_crush.mp3"), 1);
  EXPECT_TRUE(field->isBusy());
  EXPECT_TRUE(field->getSelection().empty());
  seconds(0.3f);
  EXPECT_EQ(countType(kBallTypeNormal), 1);  // the five are gone, the blue one stays
  // Being busy outlasts the removals: the balls are gone at 0.3 s, while the field is free again
  // only by 0.8 s.
  seconds(0.5f);
  EXPECT_FALSE(field->isBusy());
}

struct RewardCase {
  int size;
  int touched;  // index of the touched ball in the row
  bool iceFirst;
  // 0 stands for no reward; placeIndex is then not looked at.
  int reward;
  int placeIndex;  // row index whose place the reward takes
};

TEST_F(FieldTest, RewardBallByGroupSizeAtTheFirstNormalBall) {
  // Size 5 is left to the test above, which expects lightning.
  const RewardCase cases[] = {
      {2, 0, false, 0, 0},
      {3, 0, false, 0, 0},
      {4, 0, true, kBallTypeBomb, 1},  // the touched ice ball is first; the next ball is normal
      {6, 2, false, kBallTypeMeteor, 2},
      {7, 3, false, kBallTypeCrossLightning, 3},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.size);
    // The field of the previous row is still in the scene, and the listener still holds its
    // reports; both have to go before a new field is made.
    if (field) scene->removeChild(field.get());
    listener = Listener();
    makeField(level());
    std::vector<Vec2> row;
    for (int i = 0; i < c.size; ++i) row.emplace_back(60.0f + 70 * i, 300);
    for (int i = 0; i < c.size; ++i) {
      if (c.iceFirst && i == c.touched) {
        field->addIceBall2Container(kBallTypeIceOneLayer, 2, row[i]);
      } else {
        field->addNormalBall2Container(2, row[i]);
      }
    }
    tap(row[c.touched]);
    EXPECT_EQ(field->getChainsLeft(), 19);
    int rewards = 0;
    for (const BallRef& b : field->ballsInBodyOrder()) {
      if (!field::isRewardType(b->getBallType())) continue;
      ++rewards;
      EXPECT_EQ(b->getBallType(), c.reward);
      EXPECT_EQ(b->getPosition(), row[c.placeIndex]);
      // A bomb keeps the colour of the group it came from, while the meteor and the cross
      // lightning have none.
      if (c.reward == kBallTypeBomb) {
        EXPECT_EQ(b->getBallcolorType(), 2);
      } else {
        EXPECT_EQ(b->getBallcolorType(), kColorNone);
      }
    }
    // Needed besides the checks in the loop, which would pass without running if no reward had
    // appeared.
    EXPECT_EQ(rewards, c.reward ? 1 : 0);
  }
}

TEST_F(FieldTest, IceOnlyGroupTakesTheMiddleBall) {
  makeField(level());
  const int colours[] = {3, 3, 3, 3};
  // With no normal ball in the group, the reward can't go to the first normal one and falls back
  // to the middle of the selection.
  for (int i = 0; i < 4; ++i)
    field->addIceBall2Container(kBallTypeIceLoose, colours[i], Vec2(100.0f + 70 * i, 300));
  tap(Vec2(100, 300));
  // Selection order is breadth first from the touch: 100, 170, 240, 310; index 4 / 2 = 2.
  Ball* bomb = firstOfType(kBallTypeBomb);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->getPosition(), Vec2(240, 300));
  EXPECT_EQ(field->getScore(), 4 * 200);
}

TEST_F(FieldTest, NeighboursLinkBelowSeventyThreePoints) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(100, 300));
  // The limit is strict: this pair is 72.9 apart and links, the pair below is exactly 73 apart and
  // does not.
  field->addNormalBall2Container(0, Vec2(172.9f, 300));
  field->addNormalBall2Container(1, Vec2(100, 500));
  field->addNormalBall2Container(1, Vec2(173, 500));
  down(Vec2(100, 300));
  EXPECT_EQ(field->getSelection().size(), 2u);
  up();
  down(Vec2(100, 500));
  EXPECT_EQ(field->getSelection().size(), 1u);
  // A lone ball: nothing crushed, no move, but the field is busy for a moment.
  up();
  // Both totals come from the linked pair released earlier: 2 x 50 points and one move.
  EXPECT_EQ(field->getScore(), 100);
  EXPECT_EQ(field->getChainsLeft(), 19);
  EXPECT_TRUE(field->isBusy());
}

TEST_F(FieldTest, FingersReachTheFieldThroughTheDispatcherOncePlayStarts) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(100, 300));
  field->addNormalBall2Container(0, Vec2(170, 300));
  // The touches go through the dispatcher here, because the question is whether the field is
  // registered with it, not what it does with a touch.
  engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
  touches->touchBegan(0, Vec2(100, 300));  // during the banner the field takes no touch
  touches->touchEnded(0, Vec2(100, 300));
  EXPECT_EQ(field->getScore(), 0);
  startPlay();
  touches->touchBegan(0, Vec2(100, 300));
  touches->touchEnded(0, Vec2(100, 300));
  EXPECT_EQ(field->getScore(), 100);
}

TEST_F(FieldTest, ANewReleaseRestartsTheBusyTimer) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(100, 300));
  // A lone ball is not crushed, so the same one can be tapped again, and each release still makes
  // the field busy.
  tap(Vec2(100, 300));
  seconds(0.5f);
  tap(Vec2(100, 300));
  seconds(0.5f);
  EXPECT_TRUE(field->isBusy());  // 1.0 s after the first release, 0.5 s after the second
  seconds(0.3f);
  EXPECT_FALSE(field->isBusy());
}

TEST_F(FieldTest, SlidingMovesTheHighlightToTheOtherGroup) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(100, 300));
  field->addNormalBall2Container(0, Vec2(170, 300));
  field->addNormalBall2Container(1, Vec2(240, 300));
  field->addNormalBall2Container(1, Vec2(310, 300));
  field->addNormalBall2Container(1, Vec2(380, 300));
  down(Vec2(100, 300));
  // The ball at 240 is only 70 from the one at 170, but its colour differs, so the selection is
  // replaced by the other three rather than extended.
  move(Vec2(240, 300));
  ASSERT_EQ(field->getSelection().size(), 3u);
  int covered = 0;
  for (const BallRef& b : field->ballsInBodyOrder()) covered += b->getChildByTag(field::kTagCover) != nullptr;
  EXPECT_EQ(covered, 3);
  up();
  EXPECT_EQ(field->getScore(), 150);
}

TEST_F(FieldTest, EggAndNetBesideACrushedBall) {
  makeField(level(0, {4}));
  field->addNormalBall2Container(4, Vec2(200, 300));
  field->addNormalBall2Container(4, Vec2(270, 300));
  field->addExpandBall2Container(kBallTypeDragonEgg, Vec2(200, 370));
  Ball* net = field->addExpandBall2Container(kBallTypeNetted, Vec2(340, 300));
  ASSERT_NE(net, nullptr);
  // A netted ball can't be linked, so the tap takes only the two normal balls and the net is hit
  // as a neighbour.
  EXPECT_FALSE(net->isEableLink());
  tap(Vec2(200, 300));
  // Egg and net each touch just one crushed ball, for 100 apiece: the egg is 70 from the first but
  // about 99 from the second, beyond reach.
  EXPECT_EQ(field->getScore(), 50 + 50 + 100 + 100);
  seconds(0.3f);
  EXPECT_EQ(countType(kBallTypeDragonEgg), 0);
  ASSERT_EQ(countType(kBallTypeNetted), 1);
  EXPECT_EQ(net->getChildByTag(field::kTagIceLayer), nullptr);
  // Losing the net turns it into an ordinary ball in place: it can fall, link and score 50, and
  // the same object lives on.
  EXPECT_EQ(net->getBody()->GetType(), b2_dynamicBody);
  EXPECT_TRUE(net->isEableLink());
  EXPECT_EQ(net->getBallScore(), 50);
}

TEST_F(FieldTest, EggBesideTwoCrushedBallsIsHitTwiceAndRemovedOnce) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(200, 300));
  field->addNormalBall2Container(0, Vec2(270, 300));
  // About 69.5 from both balls (35 across, 60 up), so within the 73 limit of each and hit by each.
  field->addExpandBall2Container(kBallTypeDragonEgg, Vec2(235, 360));
  tap(Vec2(200, 300));
  EXPECT_EQ(field->getScore(), 50 + 50 + 2 * 100);
  seconds(0.3f);
  EXPECT_EQ(countType(kBallTypeDragonEgg), 0);
  EXPECT_EQ(ballCount(), 0);
}

TEST_F(FieldTest, TwoLayerIceTakesTwoCrushes) {
  makeField(level());
  Ball* ice = field->addIceBall2Container(kBallTypeIceTwoLayers, 0, Vec2(200, 300));
  ASSERT_NE(ice, nullptr);
  EXPECT_NE(ice->getChildByTag(field::kTagIceSecondLayer), nullptr);
  field->addNormalBall2Container(0, Vec2(270, 300));
  tap(Vec2(270, 300));
  // 50 for the normal ball and 500 for the ice, which joins the group by its colour.
  EXPECT_EQ(field->getScore(), 550);
  seconds(0.3f);
  ASSERT_EQ(countType(kBallTypeIceTwoLayers), 1);
  EXPECT_EQ(ice->getChildByTag(field::kTagIceSecondLayer), nullptr);
  EXPECT_NE(ice->getChildByTag(field::kTagIceLayer), nullptr);
  EXPECT_EQ(ice->getBody()->GetType(), b2_staticBody);
  EXPECT_EQ(ice->getPosition(), Vec2(200, 300));
  EXPECT_TRUE(ice->isEableLink());
  // The ice is static and has not moved, so a ball 70 to its left touches it and can crush the
  // remaining layer for another 550.
  field->addNormalBall2Container(0, Vec2(130, 300));
  tap(Vec2(130, 300));
  EXPECT_EQ(field->getScore(), 1100);
  seconds(0.3f);
  EXPECT_EQ(ballCount(), 0);
}

TEST_F(FieldTest, LastMoveReportsZeroAndSwitchesTouchOff) {
  LevelBean* l = level();
  l->setLimitChains(1);
  makeField(l);
  field->addNormalBall2Container(0, Vec2(200, 300));
  field->addNormalBall2Container(0, Vec2(270, 300));
  // Switched on first, so that finding it off at the end is the work of the last move and not the
  // starting state.
  field->setTouchEnabled(true);
  tap(Vec2(200, 300));
  EXPECT_EQ(listener.chains, std::vector<int>{0});
  seconds(0.3f);  // the removals ask for touch again; the rule keeps it off
  EXPECT_FALSE(field->isTouchEnabled());
}

TEST_F(FieldTest, TouchesOutsideOrUnderAHiddenParentAreNotClaimed) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(200, 300));
  down(Vec2(700, 300));
  EXPECT_FALSE(claimed);
  // Only the parent is hidden; the field has to look up the tree before it claims a touch.
  scene->setVisible(false);
  down(Vec2(200, 300));
  EXPECT_FALSE(claimed);
  scene->setVisible(true);
  // This finger stays down, although it selected nothing, and that is why the next one is refused.
  down(Vec2(20, 20));  // empty space: claimed, selects nothing
  EXPECT_TRUE(claimed);
  EXPECT_TRUE(field->getSelection().empty());
  down(Vec2(200, 300));  // a second finger while the first is down
  EXPECT_FALSE(claimed);
  up();
  EXPECT_FALSE(field->isTouchActive());
}

}  // namespace
}  // namespace fieldtest
