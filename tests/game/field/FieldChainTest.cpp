// Drawing chains with Magic Brush and Magic Finger: links, joints, the 10-ball limit, back-tracking.
#include "game/field/FieldTestKit.h"

#include "Classes/field/FieldConstants.h"

namespace fieldtest {
namespace {

using engine::Vec2;

// Eleven neighbours of mixed colours along the bottom and up the right side.
std::vector<Vec2> snake() {
  std::vector<Vec2> at;
  for (int i = 0; i < 8; ++i) at.emplace_back(60.0f + 70 * i, 200);
  for (int i = 1; i <= 3; ++i) at.emplace_back(550, 200.0f + 70 * i);
  return at;
}

class FieldChainTest : public FieldTest {
 protected:
  std::vector<Vec2> lay(int prop) {
    makeField(level());
    field->setUsePropType(prop);
    const std::vector<Vec2> at = snake();
    for (std::size_t i = 0; i < at.size(); ++i) {
      field->addNormalBall2Container(prop == kPropMagicFinger ? 1 : static_cast<int>(i % 5), at[i]);
    }
    return at;
  }
  int jointCount() const { return field->getWorld()->GetJointCount(); }
};

TEST_F(FieldChainTest, BrushChainStopsAtTenAndCannotTurnBackThen) {
  const std::vector<Vec2> at = lay(kPropMagicBrush);
  down(at[0]);
  ASSERT_EQ(field->getSelection().size(), 1u);
  EXPECT_EQ(field->getSelection()[0]->getChildByTag(field::kTagCover), nullptr);  // no group, no cover
  for (std::size_t i = 1; i < at.size(); ++i) move(at[i]);
  EXPECT_EQ(field->getSelection().size(), 10u);
  EXPECT_EQ(field->getChainLineCount(), 9u);
  EXPECT_EQ(jointCount(), 18);
  move(at[8]);  // the 9th ball: a full chain does not back-track
  EXPECT_EQ(field->getSelection().size(), 10u);
  EXPECT_EQ(jointCount(), 18);
  up();
  EXPECT_EQ(field->getScore(), 500);
  EXPECT_EQ(field->getChainsLeft(), 20);  // a prop chain spends no move
  EXPECT_EQ(jointCount(), 0);
  EXPECT_EQ(field->getChainLineCount(), 0u);
  EXPECT_EQ(countType(kBallTypeBomb) + countType(kBallTypeCrossLightning), 0);  // and leaves no reward
}

TEST_F(FieldChainTest, ACancelledChainLeavesNoLinkBehindAndCrushesNothing) {
  const std::vector<Vec2> at = lay(kPropMagicBrush);
  down(at[0]);
  for (int i = 1; i < 4; ++i) move(at[i]);
  ASSERT_EQ(field->getChainLineCount(), 3u);
  field->onTouchCancelled(finger.get());
  EXPECT_EQ(field->getChainLineCount(), 0u);
  EXPECT_EQ(jointCount(), 0);
  EXPECT_TRUE(field->getSelection().empty());
  EXPECT_FALSE(field->isTouchActive());
  EXPECT_EQ(field->getScore(), 0);
  // The next chain starts afresh.
  down(at[4]);
  move(at[5]);
  up();
  EXPECT_EQ(field->getScore(), 100);
}

TEST_F(FieldChainTest, DraggingBackOntoThePreviousBallRemovesTheLastLink) {
  const std::vector<Vec2> at = lay(kPropMagicBrush);
  down(at[0]);
  for (int i = 1; i < 9; ++i) move(at[i]);
  ASSERT_EQ(field->getSelection().size(), 9u);
  const b2Body* linkBody = field->getChainLinks().back().linkBody();
  EXPECT_EQ(linkBody->GetType(), b2_kinematicBody);
  move(at[7]);
  EXPECT_EQ(field->getSelection().size(), 8u);
  EXPECT_EQ(field->getChainLineCount(), 7u);
  EXPECT_EQ(jointCount(), 14);
  move(at[2]);  // already in the chain and not the previous ball: nothing
  EXPECT_EQ(field->getSelection().size(), 8u);
  move(at[9]);  // out of reach of the last ball
  EXPECT_EQ(field->getSelection().size(), 8u);
}

TEST_F(FieldChainTest, ChainedBallsHoldStillUnderGravity) {
  const std::vector<Vec2> at = lay(kPropMagicBrush);
  field->getWorld()->SetGravity(b2Vec2(0, -10));
  down(at[8]);
  move(at[9]);
  move(at[10]);
  frames(30);
  EXPECT_NEAR(field->getSelection()[2]->getPosition().y, at[10].y, 2.0f);
}

TEST_F(FieldChainTest, FingerLinksOneColourAtAnyDistanceAndDimsIt) {
  makeField(level());
  field->setUsePropType(kPropMagicFinger);
  field->addNormalBall2Container(1, Vec2(60, 100));
  field->addNormalBall2Container(1, Vec2(560, 700));
  field->addNormalBall2Container(2, Vec2(300, 400));
  down(Vec2(60, 100));
  EXPECT_EQ(field->getFingerColour(), 1);
  move(Vec2(300, 400));  // another colour
  move(Vec2(560, 700));
  EXPECT_EQ(field->getSelection().size(), 2u);
  frames(1);
  for (const BallRef& b : field->ballsInBodyOrder()) {
    EXPECT_EQ(b->getOpacity(), b->getBallcolorType() == 1 ? 125 : 255);
  }
  up();
  EXPECT_EQ(field->getFingerColour(), -1);
  EXPECT_EQ(field->getScore(), 100);
}

TEST_F(FieldChainTest, ARemovedBallLeavesTheChainAndTheRelease) {
  const std::vector<Vec2> at = lay(kPropMagicBrush);
  down(at[0]);
  move(at[1]);
  move(at[2]);
  ASSERT_EQ(jointCount(), 4);
  engine::RefPtr<Ball> middle(field->getSelection()[1].get());
  middle->destroyBall();
  middle->destroyBall();  // a second removal does nothing
  EXPECT_TRUE(middle->isRemoved());
  EXPECT_EQ(field->getSelection().size(), 2u);
  EXPECT_EQ(jointCount(), 2);  // its two joints went with its body
  up();
  EXPECT_EQ(field->getScore(), 100);
  EXPECT_EQ(jointCount(), 0);
  seconds(0.3f);
  EXPECT_EQ(field->getWorld()->GetBodyCount(), 2 + 8);  // walls, floor and the eight untouched balls
}

}  // namespace
}  // namespace fieldtest
