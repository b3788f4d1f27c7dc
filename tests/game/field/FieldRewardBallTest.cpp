// Reward balls going off: bolts, the bomb's reach, the meteor's targets.
#include "game/field/FieldTestKit.h"

#include <cmath>

#include "Classes/field/CrossLightningBall.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/LightningBall.h"
#include "Classes/field/MeteorBall.h"
#include "Classes/field/RaycastCallback.h"

namespace fieldtest {
namespace {

using engine::Vec2;

// Sets off reward balls by tapping and reads from the score what they reached. Targets stand just
// inside and just outside the reach, so a wrong range changes the total: a normal ball brings 50,
// a rock 100, the reward balls here nothing. The angle given to pin() sets a bolt's direction, 90
// for lying and 0 for upright. Scores count at the tap, but crushed balls stay on the field for a
// while, so ball counts are read after seconds().
TEST_F(FieldTest, LyingBoltCrossesTheFieldAndSetsOffTheNextReward) {
  makeField(level());
  Ball* lightning = pin(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(320, 300)), 90);
  ASSERT_NE(lightning, nullptr);
  // The tap takes the ball off the field; this reference keeps it alive for the checks on it
  // afterwards.
  engine::RefPtr<Ball> keep(lightning);
  EXPECT_EQ(field->addRewardGoods2Container("", 404, 0, Vec2(320, 500)), nullptr);
  EXPECT_TRUE(lightning->isClickCrush());
  for (float x : {100.0f, 170.0f, 240.0f, 400.0f, 470.0f}) field->addNormalBall2Container(0, Vec2(x, 300));
  pin(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(560, 300)), 0);
  field->addNormalBall2Container(2, Vec2(560, 450));  // on the second, upright bolt
  field->addNormalBall2Container(3, Vec2(320, 500));  // on neither
  tap(Vec2(320, 300));
  // Five balls on the lying bolt and one on the upright bolt make 300; the second reward ball adds
  // no points.
  EXPECT_EQ(field->getScore(), 6 * 50);
  // The whole chain reaction costs the one move of the tap.
  EXPECT_EQ(field->getChainsLeft(), 19);
  EXPECT_EQ(playCount("sound/effect_flash.mp3"), 2);
  EXPECT_EQ(keep->crush(0), 0);  // gone: a second crush does nothing
  // The bolt's picture spans the walls it crosses, or the balls it hit plus 70.
  auto* bolt = static_cast<LightningBall*>(lightning);
  EXPECT_GT(bolt->getEffectLength(), 400);
  EXPECT_NEAR(bolt->getEffectCentre().y, 300, 1);
  seconds(0.3f);
  ASSERT_EQ(ballCount(), 1);
  EXPECT_EQ(field->ballsInBodyOrder()[0]->getBallcolorType(), 3);
}

TEST_F(FieldTest, UprightBoltStopsAtSixHundredForty) {
  makeField(level());
  pin(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(300, 200)), 0);
  field->addNormalBall2Container(1, Vec2(300, 600));
  field->addNormalBall2Container(1, Vec2(300, 700));  // above the bolt's end
  tap(Vec2(300, 200));
  // The balls at 600 and 700 lie on either side of the bolt's end; 100 here would mean it ran on.
  EXPECT_EQ(field->getScore(), 50);
}

TEST_F(FieldTest, CrossBoltsHitBothLines) {
  makeField(level());
  pin(field->addRewardGoods2Container("", kBallTypeCrossLightning, 0, Vec2(320, 300)), 0);
  field->addNormalBall2Container(1, Vec2(320, 450));
  field->addNormalBall2Container(1, Vec2(100, 300));
  field->addNormalBall2Container(1, Vec2(100, 500));
  tap(Vec2(320, 300));
  EXPECT_EQ(field->getScore(), 100);
}

TEST_F(FieldTest, RaycastGoesThroughEveryFixtureAndRecordsWalls) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(200, 300));
  field->addNormalBall2Container(0, Vec2(400, 300));
  RaycastCallback callback;
  // Box2D works in metres at 128 points each; the ray runs on to x = 700 so that it crosses the
  // right wall.
  field->getWorld()->RayCast(&callback, b2Vec2(100 / 128.0f, 300 / 128.0f),
                             b2Vec2(700 / 128.0f, 300 / 128.0f));
  EXPECT_EQ(callback.balls.size(), 2u);
  ASSERT_FALSE(callback.wallPoints.empty());  // the right wall of the tub
  // Wall points come back in points, not metres, as a value above 600 shows.
  EXPECT_GT(callback.wallPoints[0].x, 600);
  EXPECT_NEAR(callback.wallPoints[0].y, 300, 0.5f);
}

TEST_F(FieldTest, BombReachesARockAtSeventyFiveButNotABall) {
  makeField(level());
  field->addRewardGoods2Container("ball_1", kBallTypeBomb, 0, Vec2(300, 300));
  field->addNormalBall2Container(0, Vec2(230, 300));
  field->addExpandBall2Container(kBallTypeRock, Vec2(375, 300));
  field->addNormalBall2Container(1, Vec2(300, 375));
  // The tapped ball is 70 from the bomb, near enough to link, so the bomb goes off with it.
  tap(Vec2(230, 300));
  EXPECT_EQ(field->getScore(), 50 + 100);
  EXPECT_EQ(playCount("sound/effect_bomb.mp3"), 1);
  seconds(0.3f);
  EXPECT_EQ(countType(kBallTypeRock), 0);
  EXPECT_EQ(ballCount(), 1);
}

TEST_F(FieldTest, MeteorTakesTenTargetsThatFallAfterItsStones) {
  makeField(level());
  const Vec2 centre(320, 400);
  field->addRewardGoods2Container("", kBallTypeMeteor, 0, centre);
  int placed = 0;
  for (int i = -3; i <= 3; ++i) {
    for (int j = -3; j <= 3; ++j) {
      if ((i == 0 && j == 0) || i * i + j * j > 9) continue;
      // Adding 6 keeps the sum positive before the remainder. Side neighbours differ in colour and
      // same-coloured diagonals are about 100 apart, so nothing links.
      field->addNormalBall2Container((i + j + 6) % 5, centre + Vec2(71.0f * i, 71.0f * j));
      ++placed;
    }
  }
  ASSERT_GE(placed, 28);
  tap(centre);
  EXPECT_EQ(field->getScore(), 10 * 50);
  int crushed = 0;
  for (const BallRef& b : field->ballsInBodyOrder()) crushed += b->isCrushed();
  EXPECT_EQ(crushed, 10);
  seconds(0.5f);
  // The count equals the placed balls alone, so the meteor itself has already gone.
  EXPECT_EQ(ballCount(), placed);  // the stones are still falling
  seconds(0.4f);
  EXPECT_EQ(ballCount(), placed - 10);
}

}  // namespace
}  // namespace fieldtest
