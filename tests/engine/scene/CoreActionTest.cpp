/*
 * Drives actions on one node and checks the node's state at chosen moments. The fixture puts the
 * node into the running scene, a test hands it actions through runAction, and tick moves time on,
 * so the expected values follow from the durations and the seconds elapsed. Many checks also count
 * the running actions, because a finished action has to leave the node while an endless one has to
 * stay. Tests that reuse the node for several actions put its state back between them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreTestSupport.h"
#include "engine/actions/Actions.h"

namespace engine::test {
namespace {

// Gives each test a fresh node in the running scene. The base SetUp comes first because runScene
// builds on what it prepares.
class CoreActionTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    node = Node::create();
    runScene()->addChild(node);
  }
  Node* node = nullptr;
};

// At 0.5 s the move is halfway, at 50, and the callback must still wait. It fires in the tick that
// ends the move, and a further tick shows that the finished sequence does not fire it again.
TEST_F(CoreActionTest, SequenceRunsMoveThenCallbackOnTime) {
  int calls = 0;
  node->runAction(Sequence::create({MoveTo::create(1, Vec2(100, 0)), CallFunc::create([&] { ++calls; })}));
  tick(0.5f);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  EXPECT_EQ(calls, 0);
  tick(0.5f);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  tick(0.5f);
  EXPECT_EQ(calls, 1);
}

// A spawn lasts as long as its longest child, here 1 s. The rotation is done after 0.5 s and must
// hold 90 while the move goes on from 5 to 10.
TEST_F(CoreActionTest, SpawnRunsTogetherAndFiresInstantsOnce) {
  int calls = 0;
  node->runAction(Spawn::create(
      {MoveBy::create(1, Vec2(10, 0)), RotateBy::create(0.5f, 90), CallFunc::create([&] { ++calls; })}));
  tick(0.5f);
  EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
  EXPECT_NEAR(node->getRotation(), 90, 1e-3);
  tick(0.5f);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  EXPECT_NEAR(node->getRotation(), 90, 1e-3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, RepeatRunsEachLapFromWhereTheLastEnded) {
  int laps = 0;
  // One lap is 0.25 s down to half size, 0.25 s back up and a callback that takes no time: 0.5 s,
  // so two laps last 1 s.
  auto* pulse = Sequence::create({ScaleBy::create(0.25f, 0.5f), ScaleBy::create(0.25f, 0.5f)->reverse(),
                                  CallFunc::create([&] { ++laps; })});
  auto* repeat = Repeat::create(pulse, 2);
  EXPECT_FLOAT_EQ(repeat->getDuration(), 1.0f);
  node->runAction(repeat);
  tick(0.25f);
  EXPECT_NEAR(node->getScale(), 0.5f, 1e-4);
  tick(0.25f);
  EXPECT_NEAR(node->getScale(), 1.0f, 1e-4);
  EXPECT_EQ(laps, 1);
  // 0.125 s into the second lap is half of the shrinking from 1 to 0.5, hence 0.75. A lap that did
  // not start from the restored scale would miss this value.
  tick(0.125f);
  EXPECT_NEAR(node->getScale(), 0.75f, 1e-4);
  // This one tick has to finish the shrinking, do all of the growing and fire the callback: 0.625
  // s plus 0.375 s is the full second.
  tick(0.375f);
  EXPECT_NEAR(node->getScale(), 1.0f, 1e-4);
  EXPECT_EQ(laps, 2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, RepeatForeverRocksAndCarriesOverflowIntoTheNextLap) {
  auto* rock = RotateBy::create(0.5f, 60);
  node->runAction(RepeatForever::create(Sequence::create({rock, rock->reverse()})));
  tick(0.75f);  // one swing and half of the way back
  EXPECT_NEAR(node->getRotation(), 30, 1e-3);
  // The tick passes the end of the lap by 0.25 s. If that rest were dropped, the new lap would
  // stand at 0 instead of 30.
  tick(0.5f);  // back at 0 after 1 s, then half of the next swing
  EXPECT_NEAR(node->getRotation(), 30, 1e-3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Ambient motions move at most 30 times a second, all on the same frames wherever they started,
// and still cover their whole path in their own time; the wrapper's tag stops them.
TEST_F(CoreActionTest, AmbientMotionsShareThirtySlotsASecondAndKeepTheirPath) {
  Director::getInstance()->setFixedDeltaTime(1.0f / 60);
  Node* other = Node::create();
  node->getParent()->addChild(other);
  node->runAction(Ambient::create(ScaleTo::create(1, 2)));
  // One frame between the two starts puts them out of step. Motions that counted their slots from
  // their own start would then change on alternate frames.
  tick(1.0f / 60);
  Action* turn = Ambient::create(RepeatForever::create(RotateBy::create(1, 90)));
  turn->setTag(7);
  other->runAction(turn);
  int scaleChanges = 0, turnChanges = 0, apart = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float scale = node->getScale(), degrees = other->getRotation();
    tick(1.0f / 60);
    const bool scaled = node->getScale() != scale, turned = other->getRotation() != degrees;
    scaleChanges += scaled;
    turnChanges += turned;
    // Counts frames on which only one of the two changed, and only while the scaling still runs:
    // once it has ended, the endless turn goes on changing alone.
    apart += scaled != turned && node->getNumberOfRunningActions() > 0;
  }
  EXPECT_NEAR(node->getScale(), 2, 1e-4) << "the whole path in its second";
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_LE(scaleChanges, 31);
  EXPECT_GE(scaleChanges, 29);
  EXPECT_LE(turnChanges, 31);
  EXPECT_EQ(apart, 0) << "two motions redrew on frames of their own";
  // After 1 s the turn is due at 90 degrees, but what is drawn may be one slot old, which is 90 /
  // 30 = 3 degrees.
  EXPECT_NEAR(other->getRotation(), 90, 90.0 / 30 + 1e-3);
  other->stopActionByTag(7);
  EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
  // The Director is one shared instance, so the fixed step set above could otherwise outlast this
  // test.
  Director::getInstance()->setFixedDeltaTime(0);
}

// Each reversible action followed by its reverse leaves the node as it started.
TEST_F(CoreActionTest, ReverseUndoesEachReversibleAction) {
  struct Case {
    const char* name;
    // A factory, so that the action is built only when its case runs, after the node has been
    // reset.
    std::function<FiniteTimeAction*()> make;
  };
  const Case cases[] = {
      {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(30, -20)); }},
      {"ScaleBy", [] { return ScaleBy::create(0.5f, 2, 0.5f); }},
      {"RotateBy", [] { return RotateBy::create(0.5f, 75); }},
      {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(40, 10), 50, 2); }},
      {"FadeOut", [] { return FadeOut::create(0.5f); }},
      {"DelayTime", [] { return DelayTime::create(0.5f); }},
      {"Sequence",
       [] {
         return Sequence::create({MoveBy::create(0.25f, Vec2(10, 0)), ScaleBy::create(0.25f, 3)});
       }},
      {"Spawn",
       [] {
         return Spawn::create({MoveBy::create(0.5f, Vec2(0, 9)), RotateBy::create(0.25f, 30)});
       }},
      {"EaseIn", [] { return EaseIn::create(MoveBy::create(0.5f, Vec2(20, 0)), 2); }},
      {"EaseElasticOut", [] { return EaseElasticOut::create(MoveBy::create(0.5f, Vec2(0, 20))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one node, so each starts from the same state. Position 5 and rotation 10 are
    // not zero, so that an action returning to zero instead of to its start is noticed.
    node->setPosition(5, 5);
    node->setScale(1);
    node->setRotation(10);
    node->setOpacity(255);
    FiniteTimeAction* action = c.make();
    FiniteTimeAction* reversed = action->reverse();
    // Stops before a null reverse could be put into the sequence below.
    ASSERT_NE(reversed, nullptr);
    EXPECT_FLOAT_EQ(reversed->getDuration(), action->getDuration());
    node->runAction(Sequence::create({action, reversed}));
    // Four ticks of 0.25 s cover 0.5 s of the action and 0.5 s of its reverse.
    tick(0.25f, 4);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-3);
    EXPECT_NEAR(node->getScaleX(), 1, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 1, 1e-4);
    EXPECT_NEAR(node->getRotation(), 10, 1e-3);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
  // An action with an absolute target does not know where it will start, so it has no reverse, and
  // a sequence holding one has none either.
  EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
  EXPECT_EQ(Sequence::create({MoveBy::create(1, Vec2()), MoveTo::create(1, Vec2())})->reverse(), nullptr);
}

TEST_F(CoreActionTest, EasesHitBothEndsAndBendTheMiddle) {
  // Returns the x reached after t seconds, in a single tick from 0. The previous action is stopped
  // first, since one checked midway would still be running and move the node as well.
  auto positionAt = [&](ActionInterval* action, float t) {
    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(action);
    tick(t);
    return node->getPositionX();
  };
  // With rate 2, easing in squares the time: 0.5 becomes 0.25, so x is 25. Easing out takes the
  // root: 0.25 becomes 0.5, so x is 50.
  EXPECT_NEAR(positionAt(EaseIn::create(MoveTo::create(1, Vec2(100, 0)), 2), 0.5f), 25, 1e-3);
  EXPECT_NEAR(positionAt(EaseOut::create(MoveTo::create(1, Vec2(100, 0)), 2), 0.25f), 50, 1e-3);
  EXPECT_NEAR(positionAt(EaseIn::create(MoveTo::create(1, Vec2(100, 0)), 2), 1), 100, 1e-3);
  EXPECT_NEAR(positionAt(EaseElasticOut::create(MoveTo::create(1, Vec2(100, 0)), 0.3f), 1), 100, 1e-3);
  // The elastic ease swings past its target before it settles, so x is beyond 100 early on.
  EXPECT_GT(positionAt(EaseElasticOut::create(MoveTo::create(1, Vec2(100, 0)), 0.3f), 0.2f), 100);
  // A reversed ease plays the original backwards: reverse at t matches original at 1 - t.
  node->stopAllActions();
  // Starts where the original would have ended. The original at 0.75 has covered 0.75 squared, or
  // 56.25, and the reverse must stand there at 0.25; an ease-in run anew towards 0 would be at
  // 93.75.
  node->setPosition(100, 0);
  node->runAction(EaseIn::create(MoveBy::create(1, Vec2(100, 0)), 2)->reverse());
  tick(0.25f);
  EXPECT_NEAR(node->getPositionX(), 56.25f, 1e-3);
}

TEST_F(CoreActionTest, JumpPeaksMidHop) {
  // Halfway, the straight path to y 20 has risen by 10 and the single hop adds its full height of
  // 50. At the end the hop adds nothing.
  node->runAction(JumpTo::create(1, Vec2(100, 20), 50, 1));
  tick(0.5f);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 10 + 50, 1e-3);
  tick(0.5f);
  EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
}

TEST_F(CoreActionTest, StopByTagAndStoppingAllFromACallback) {
  Action* move = MoveBy::create(1, Vec2(10, 0));
  move->setTag(7);
  node->runAction(move);
  node->runAction(RotateBy::create(1, 90));
  EXPECT_EQ(node->getActionByTag(7), move);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  tick(0.5f);
  // Exactly 0, because the move was stopped before any tick reached it, while the rotation beside
  // it goes on.
  EXPECT_EQ(node->getPositionX(), 0);
  EXPECT_NEAR(node->getRotation(), 45, 1e-3);

  // A callback that stops everything (the "stop the ball's running actions" pattern) ends its own
  // sequence; what follows it never runs, and actions started in the callback do.
  bool after = false;
  node->runAction(Sequence::create({CallFunc::create([&] {
                                      node->stopAllActions();
                                      node->runAction(MoveBy::create(0.5f, Vec2(0, 10)));
                                    }),
                                    CallFunc::create([&] { after = true; })}));
  tick(0.25f);
  EXPECT_FALSE(after);
  // The one action left is the move started in the callback: the rotation, which had 0.5 s to go,
  // was stopped together with the sequence.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  // After this tick y is 5 of 10, which is 0.25 s of the 0.5 s move. The tick that started the
  // move therefore gave it no time.
  tick(0.25f);
  EXPECT_NEAR(node->getPositionY(), 5, 1e-3);
}

}  // namespace
}  // namespace engine::test
