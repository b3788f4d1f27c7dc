// Props on the play field: what each one does, and that each use takes exactly one off the
// player's stock and tells the screens once.
#include "game/field/FieldTestKit.h"

#include "Classes/field/CollectGoods.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/FieldSeams.h"
#include "Classes/field/FireDragon.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/core/NotificationCenter.h"

namespace fieldtest {
namespace {

using engine::Vec2;

class FieldPropTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    if (IsSkipped()) return;
    GameTestSupport::clearStore();
    gameSceneSeams() = GameSceneSeams{};
    fieldSeams() = FieldSeams{};
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { ++posts; }, "updatePropUseData");
  }
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    gameSceneSeams() = GameSceneSeams{};
    fieldSeams() = FieldSeams{};
    FieldTest::TearDown();
  }

  static void own(int type, int n) { MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, type, n); }
  static int owned(int type) { return MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type); }
  static bool gone(const BallRef& b) { return b->isCrushed() || b->isRemoved(); }

  int posts = 0;
};

// Eleven red balls over the whole field, far apart: Magic Finger links them at any distance.
TEST_F(FieldPropTest, MagicFingerTakesTenOfOneColourAnywhereAndSpendsOneProp) {
  makeField(level());
  own(kPropMagicFinger, 3);
  field->setUsePropType(kPropMagicFinger);
  const std::vector<Vec2> at = {{90, 120},  {550, 120}, {90, 680},  {550, 680}, {320, 400}, {200, 260},
                                {440, 260}, {200, 540}, {440, 540}, {320, 160}, {320, 640}};
  BallList red;
  for (const Vec2& p : at) red.emplace_back(field->addNormalBall2Container(0, p));
  field->addNormalBall2Container(1, Vec2(320, 300));

  tap(at[0]);  // one ball released: nothing used
  EXPECT_EQ(owned(kPropMagicFinger), 3);
  EXPECT_EQ(posts, 0);

  down(at[0]);
  move(Vec2(320, 300));  // another colour is refused
  for (std::size_t i = 1; i < at.size(); ++i) move(at[i]);
  ASSERT_EQ(field->getSelection().size(), 10u);
  EXPECT_EQ(field->getSelection().back().get(), red[9].get());  // the 11th was refused
  up();
  EXPECT_EQ(field->getScore(), 500);
  EXPECT_EQ(field->getChainsLeft(), 20);
  EXPECT_EQ(field->getFingerColour(), -1);
  EXPECT_FALSE(gone(red[10]));
  EXPECT_EQ(owned(kPropMagicFinger), 2);
  EXPECT_EQ(posts, 1);
}

// A release of one ball spends nothing; a chain of two spends exactly one of the armed prop.
TEST_F(FieldPropTest, AChainOfTwoSpendsOneFingerOrBrush) {
  for (int prop : {kPropMagicFinger, kPropMagicBrush}) {
    SCOPED_TRACE(prop);
    posts = 0;
    makeField(level());
    own(prop, 1);
    field->setUsePropType(prop);
    // Brush links neighbours of any colour; Finger one colour.
    field->addNormalBall2Container(2, Vec2(200, 300));
    field->addNormalBall2Container(prop == kPropMagicBrush ? 3 : 2, Vec2(270, 300));
    tap(Vec2(200, 300));
    EXPECT_EQ(owned(prop), 1);
    down(Vec2(200, 300));
    move(Vec2(270, 300));
    up();
    EXPECT_EQ(field->getScore(), 100);
    EXPECT_EQ(field->getChainsLeft(), 20);
    EXPECT_EQ(owned(prop), 0);
    EXPECT_EQ(posts, 1);
    field->removeFromParent();
  }
}

TEST_F(FieldPropTest, TheDragonStartsBesideThePointAwayFromTheNearEdge) {
  const FireDragon::Placement left = FireDragon::place(Vec2(100, 400));
  EXPECT_TRUE(left.mirrored);
  EXPECT_EQ(left.dragon, Vec2(300, 350));
  EXPECT_EQ(left.fireball, Vec2(240, 400));
  const FireDragon::Placement right = FireDragon::place(Vec2(500, 400));
  EXPECT_FALSE(right.mirrored);
  EXPECT_EQ(right.dragon, Vec2(300, 350));
  EXPECT_EQ(right.fireball, Vec2(360, 400));
}

// The blast 2.25 s after the tap crushes what lies within 146 points, except goods and balls on
// kinematic bodies; the scene's touch is off meanwhile and no move is spent.
TEST_F(FieldPropTest, FireDragonCrushesWhatIsWithinReachAndSpendsNoMove) {
  makeField(level());
  own(kPropFireDragon, 2);
  field->setUsePropType(kPropFireDragon);
  const Vec2 target(100, 400);
  BallRef tapped(field->addNormalBall2Container(0, target));
  BallRef inReach(field->addNormalBall2Container(1, target + Vec2(140, 0)));
  BallRef outOfReach(field->addNormalBall2Container(1, target + Vec2(0, 150)));
  BallRef held(field->addNormalBall2Container(2, target + Vec2(60, 60)));
  held->getBody()->SetType(b2_kinematicBody);
  BallRef goods(field->addCollectGoods2Container(CollectGoods::goodsName("baiyang", kBallTypeGoodsGem),
                                                 kBallTypeGoodsGem, target + Vec2(0, -100)));
  ASSERT_TRUE(goods);

  tap(target);
  EXPECT_EQ(owned(kPropFireDragon), 1);
  EXPECT_EQ(posts, 1);
  EXPECT_TRUE(field->isGameTouchDisabled());
  EXPECT_EQ(field->getChainsLeft(), 20);
  seconds(2.1f);
  EXPECT_FALSE(gone(tapped));  // still in flight
  seconds(0.3f);
  EXPECT_TRUE(gone(tapped));
  EXPECT_TRUE(gone(inReach));
  EXPECT_FALSE(gone(outOfReach));
  EXPECT_FALSE(gone(held));
  EXPECT_FALSE(gone(goods));
  EXPECT_EQ(field->getScore(), 100);
  ASSERT_FALSE(listener.scores.empty());
  EXPECT_EQ(listener.scores.back(), 100);
  EXPECT_FALSE(field->isGameTouchDisabled());
  EXPECT_EQ(playCount(AudioManager::kEffectCrush), 1);
  EXPECT_EQ(owned(kPropFireDragon), 1);
  EXPECT_EQ(posts, 1);
}

struct MoreCase {
  const char* mode;
  int limit;     // moves, or seconds in a timed level
  int expected;  // moves or seconds after
};

// Play on after running out: the extra moves or seconds, touch back on, the clock running again.
TEST_F(FieldPropTest, MoreChainsAddsMovesOrSecondsAndRestartsTheClock) {
  for (const MoreCase& c : {MoreCase{"classic chains", 0, 5}, MoreCase{"classic times", 3, 18}}) {
    SCOPED_TRACE(c.mode);
    posts = 0;
    listener = Listener{};
    LevelBean* l = level();
    l->setLevelMode(c.mode);
    l->setLimitChains(c.limit);
    l->setLimitTimes(c.limit);
    makeField(l);
    // A linkable pair, so the empty field does not reshuffle and hold its clock.
    field->addNormalBall2Container(3, Vec2(100, 600));
    field->addNormalBall2Container(3, Vec2(170, 600));
    own(kPropMoreChains, 1);
    startPlay();
    field->unschedule("updateGame");  // as the scene does while More Chains is armed
    field->setGameTouchEable(scene.get(), false);
    field->addChainsAndTimes();
    const bool timed = std::string(c.mode) == "classic times";
    EXPECT_EQ(timed ? field->getTimesLeft() : field->getChainsLeft(), c.expected);
    const std::vector<int>& reported = timed ? listener.times : listener.chains;
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), c.expected);
    EXPECT_FALSE(field->isGameTouchDisabled());
    EXPECT_TRUE(field->isTouchEnabled());
    EXPECT_TRUE(field->isScheduled("updateGame"));
    EXPECT_EQ(owned(kPropMoreChains), 0);
    EXPECT_EQ(posts, 1);
    field->removeFromParent();
  }
}

TEST_F(FieldPropTest, ArmedMoreChainsIsAppliedOnceByTheTouchOfALinkableBall) {
  makeField(level());
  own(kPropMoreChains, 2);
  field->setUsePropType(kPropMoreChains);
  field->addNormalBall2Container(3, Vec2(300, 300));
  field->addNormalBall2Container(3, Vec2(370, 300));
  down(Vec2(300, 300));
  move(Vec2(370, 300));  // links nothing
  up();
  EXPECT_EQ(field->getChainsLeft(), 25);
  EXPECT_EQ(field->getScore(), 0);
  EXPECT_EQ(owned(kPropMoreChains), 1);
  EXPECT_EQ(posts, 1);
}

// The use-prop strip, when it shows, is closed by a use (closing it disarms the prop).
TEST_F(FieldPropTest, AUseClosesTheUsePropStrip) {
  makeField(level());
  bool showing = true;
  fieldSeams().useProp.isShowing = [&showing] { return showing; };
  fieldSeams().useProp.hide = [&showing] { showing = false; };
  own(kPropMagicBrush, 4);
  field->updatePropUseData(kPropMagicBrush);
  EXPECT_FALSE(showing);
  EXPECT_EQ(owned(kPropMagicBrush), 3);
  EXPECT_EQ(posts, 1);
}

// A level reached while the dragon flies: its blast must not hand touch back during the bonus.
TEST_F(FieldPropTest, TheBlastLeavesTouchOffOnceTheLevelIsComplete) {
  LevelBean* l = level();
  l->setScoreTargets(100);
  makeField(l);
  own(kPropFireDragon, 1);
  field->addNormalBall2Container(0, Vec2(200, 300));
  field->addNormalBall2Container(0, Vec2(270, 300));
  field->addNormalBall2Container(1, Vec2(500, 600));
  // A pair left standing, so the field does not reshuffle and hold its clock.
  field->addNormalBall2Container(3, Vec2(100, 700));
  field->addNormalBall2Container(3, Vec2(170, 700));
  startPlay();
  tap(Vec2(200, 300));  // the pair: 100 points, the target
  ASSERT_EQ(field->getScore(), 100);
  field->setUsePropType(kPropFireDragon);
  tap(Vec2(500, 600));
  for (int i = 0; i < 90 && !field->isCompleteShown(); ++i) frames(1);
  ASSERT_TRUE(field->isCompleteShown());
  seconds(2.5f);
  EXPECT_TRUE(field->isGameTouchDisabled());
  EXPECT_FALSE(field->isTouchEnabled());
}

}  // namespace
}  // namespace fieldtest
