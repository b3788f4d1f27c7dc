// Pets that dash through the balls and black holes that swallow reward balls.
#include "game/field/FieldTwoKit.h"

#include "Classes/field/BlackHole.h"
#include "Classes/field/Pet.h"
#include "engine/scene/SpriteBatchNode.h"

namespace fieldtwo {
namespace {

TEST(FieldPetDash, TableByDirectionAndHeight) {
  struct Case {
    int direction;
    float y;
    float vx, vy;
  };
  // Even directions run right and odd ones left. Directions 0 and 3 rise, by 1 at y 300 and by 8
  // at 299, so the switch sits exactly there; 1 and 2 sink, by 12 in the high rows and 4 in the
  // low ones. In the rows from 600 up the direction no longer counts: 0, 1 and 3 all give (19,
  // -12).
  const Case cases[] = {{0, 300, 19, 1},   {0, 299, 19, 8},   {1, 400, -19, -12}, {1, 100, -19, -4},
                        {2, 500, 19, -12}, {2, 0, 19, -4},    {3, 599, -19, 1},   {3, 250, -19, 8},
                        {-1, 100, 10, 10}, {0, 600, 19, -12}, {1, 650, 19, -12},  {3, 790, 19, -12}};
  for (const Case& c : cases) {
    const b2Vec2 v = Pet::dashVelocity(c.direction, c.y);
    EXPECT_EQ(v.x, c.vx) << c.direction << " at " << c.y;
    EXPECT_EQ(v.y, c.vy) << c.direction << " at " << c.y;
  }
}

TEST_F(FieldTwoTest, EvilPetHighUpDashesDownRightOnItsTimerAndOnlyWhenDynamic) {
  LevelBean* l = movesLevel(20);
  l->setPetBalls(beans({{320, 650}, {150, 650}}, kBallTypePetEvil));
  open(l);
  ASSERT_EQ(countType(kBallTypePetEvil), 2);
  Pet* pets[2] = {nullptr, nullptr};
  int i = 0;
  for (const BallRef& b : field->ballsInBodyOrder()) pets[i++] = dynamic_cast<Pet*>(b.get());
  ASSERT_TRUE(pets[0] && pets[1]);
  EXPECT_EQ(pets[0]->getBallScore(), 100);
  EXPECT_FALSE(pets[0]->isEableLink());
  // One pet turns static before the timer runs out, so the same wait covers both the pet that
  // dashes and the one that must stay put.
  pets[1]->getBody()->SetType(b2_staticBody);
  // Ten seconds from its arrival an evil pet dashes, for one second.
  seconds(9.8f);
  EXPECT_FALSE(pets[0]->isMoving());
  EXPECT_EQ(pets[0]->getDirection(), -1);
  // Going frame by frame catches the start of the dash without fixing its exact frame; the limit
  // of 30 ends the wait if no dash comes.
  for (int f = 0; f < 30 && !pets[0]->isMoving(); ++f) frames(1);
  ASSERT_TRUE(pets[0]->isMoving());
  frames(1);
  const b2Vec2 v = pets[0]->getBody()->GetLinearVelocity();
  // The velocity below holds whichever direction was picked only while the pet is at 600 or
  // higher, so the height is checked first.
  EXPECT_GE(pets[0]->getPositionY(), 600);
  EXPECT_NEAR(v.x, 19, 1e-4);
  EXPECT_NEAR(v.y, -12, 1e-4);
  EXPECT_EQ(pets[1]->getBody()->GetLinearVelocity().Length(), 0);  // a static pet is never pushed
  seconds(1.1f);
  EXPECT_FALSE(pets[0]->isMoving());
}

class BlackHoleTest : public FieldTwoTest {
 protected:
  void SetUp() override {
    FieldTwoTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so this one has to stop by itself
    // before it uses the field.
    if (IsSkipped()) return;
    open(movesLevel(20));
    hole = dynamic_cast<BlackHole*>(field->addBlackHole2Container(Vec2(320, 300)));
    ASSERT_NE(hole, nullptr);
    // A playable pair far away, so no reshuffle gets in the way.
    field->addNormalBall2Container(4, Vec2(100, 650));
    field->addNormalBall2Container(4, Vec2(170, 650));
    startPlay();
  }
  BlackHole* hole = nullptr;
};

TEST_F(BlackHoleTest, SwallowsLightningAndBombTogetherWithoutEffectOrPoints) {
  EXPECT_EQ(hole->getBallType(), kBallTypeBlackHole);
  EXPECT_EQ(hole->getParent(), static_cast<engine::Node*>(field->getBatchNode()));
  EXPECT_EQ(hole->getBody()->GetType(), b2_staticBody);
  BallRef lightning(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(320, 370)));  // 70 away
  BallRef bomb(field->addRewardGoods2Container("ball_3", kBallTypeBomb, 2, Vec2(393, 300)));      // 73 away
  BallRef far(field->addRewardGoods2Container("", kBallTypeMeteor, 0, Vec2(200, 300)));           // 120 away
  // The count already includes the three reward balls. Two copies join while the swallowed balls
  // are still children (+2); later both copies and both balls leave, which is four fewer, or -2
  // against this count.
  const std::size_t childrenBefore = field->getChildrenCount();
  frames(1);
  EXPECT_TRUE(lightning->isCrushed());
  EXPECT_TRUE(bomb->isCrushed());
  EXPECT_FALSE(lightning->isVisible());
  EXPECT_FALSE(far->isCrushed());
  EXPECT_TRUE(hole->isLoopFlag());
  EXPECT_EQ(field->getChildrenCount(), childrenBefore + 2);  // the two shrinking copies
  frames(1);
  EXPECT_TRUE(lightning->isRemoved());
  EXPECT_TRUE(bomb->isRemoved());
  EXPECT_EQ(field->getScore(), 0);
  EXPECT_EQ(playCount("sound/effect_flash.mp3") + playCount("sound/effect_bomb.mp3"), 0);
  seconds(0.45f);
  EXPECT_FALSE(hole->isLoopFlag());
  EXPECT_EQ(field->getChildrenCount(), childrenBefore - 2);  // copies and balls gone
  EXPECT_FALSE(far->isCrushed());
}

TEST_F(BlackHoleTest, SwallowsNothingMoreDuringTheFlyIn) {
  BallRef first(field->addRewardGoods2Container("", kBallTypeCrossLightning, 0, Vec2(260, 300)));
  frames(1);
  ASSERT_TRUE(first->isCrushed());
  seconds(0.1f);
  BallRef second(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(380, 300)));
  // The second ball is 60 from the hole, nearer than balls swallowed in the test above, so only
  // the running fly-in can hold it back. It ends somewhere between 0.3 s and 0.45 s.
  seconds(0.2f);  // 0.3 s into the fly-in
  EXPECT_FALSE(second->isCrushed());
  seconds(0.15f);
  EXPECT_TRUE(second->isCrushed());
}

TEST_F(BlackHoleTest, RestsWhileTheScenesTouchIsOff) {
  field->setGameTouchEable(scene.get(), false);
  BallRef lightning(field->addRewardGoods2Container("", kBallTypeLightning, 0, Vec2(320, 370)));
  // The ball lies 70 away, within reach, so five quiet frames show the switch at work and not the
  // distance.
  frames(5);
  EXPECT_FALSE(lightning->isCrushed());
  field->setGameTouchEable(scene.get(), true);
  frames(1);
  EXPECT_TRUE(lightning->isCrushed());
}

}  // namespace
}  // namespace fieldtwo
