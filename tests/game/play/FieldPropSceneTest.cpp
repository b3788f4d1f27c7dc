// Each prop armed from the game scene and used once on the field, with no use-prop strip: one
// off its count, disarmed, and the level still playable afterwards.
#include <functional>

#include "Classes/field/BallsContainer.h"
#include "game/play/GameSceneTestKit.h"

namespace scenetest {
namespace {

using engine::Vec2;

class FieldPropSceneTest : public GameSceneTest {
 protected:
  BallsContainer* field() const { return game->getField(); }

  static Vec2 onScreen(const BallRef& b) { return b->getParent()->convertToWorldSpace(b->getPosition()); }
  void down(const BallRef& b) {
    finger = engine::Touch::create(0, onScreen(b));
    field()->onTouchBegan(finger.get());
  }
  void move(const BallRef& b) {
    finger->setLocation(onScreen(b));
    field()->onTouchMoved(finger.get());
  }
  void up() { field()->onTouchEnded(finger.get()); }

  // The first pair of linkable balls that `links` accepts.
  std::pair<BallRef, BallRef> pair(const std::function<bool(Ball*, Ball*)>& links) const {
    const BallList balls = field()->ballsInBodyOrder();
    for (const BallRef& a : balls) {
      for (const BallRef& b : balls) {
        if (a.get() != b.get() && a->isEableLink() && b->isEableLink() && links(a.get(), b.get()))
          return {a, b};
      }
    }
    return {};
  }
  void ticks(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) director()->tick(1.0f / 60);
  }

  engine::RefPtr<engine::Touch> finger;
};

TEST_F(FieldPropSceneTest, EachPropUsedOnceIsSpentOnceAndLeavesTheLevelPlayable) {
  gameSceneSeams().showUseProp = nullptr;                // no strip: the scene disarms on the field's report
  LevelXmlParse::getLevel(1)->setScoreTargets(1000000);  // no early win in the middle of it
  for (int type = 1; type <= 4; ++type) MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, type, 5);
  ASSERT_TRUE(open(1));
  ticks(4);  // the banner, and the balls settle
  ASSERT_TRUE(field()->isStarted());
  const int moves = field()->getChainsLeft();

  struct Use {
    int type;
    std::function<void()> arm, use;
  };
  const std::vector<Use> uses = {
      {kPropMagicFinger, [&] { game->onUseMagicFinger(); },
       [&] {
         auto p = pair([](Ball* a, Ball* b) { return a->getBallcolorType() == b->getBallcolorType(); });
         ASSERT_NE(p.first.get(), nullptr);
         down(p.first), move(p.second), up();
       }},
      {kPropMagicBrush, [&] { game->onUseMagicBrush(); },
       [&] {
         auto p = pair([](Ball* a, Ball* b) { return a->getPosition().distance(b->getPosition()) < 73; });
         ASSERT_NE(p.first.get(), nullptr);
         down(p.first), move(p.second), up();
       }},
      {kPropFireDragon, [&] { game->onUseFireDragon(); },
       [&] { down(field()->ballsInBodyOrder().front()), up(); }},
      {kPropMoreChains, [&] { game->onUseMoreChains(); },
       [&] {
         auto p = pair([](Ball*, Ball*) { return true; });
         ASSERT_NE(p.first.get(), nullptr);
         down(p.first), up();
       }},
  };
  for (const Use& u : uses) {
    SCOPED_TRACE(u.type);
    u.arm();
    ASSERT_EQ(field()->getUsePropType(), u.type);
    u.use();
    EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, u.type), 4);
    EXPECT_EQ(field()->getUsePropType(), 0);
    ticks(3);  // past the dragon's strike and the crush
    EXPECT_TRUE(field()->isTouchEnabled());
    EXPECT_FALSE(field()->isGameTouchDisabled());
    EXPECT_TRUE(field()->isScheduled("updateGame"));
  }
  EXPECT_EQ(field()->getChainsLeft(), moves + 5);  // the props spent no move; More Chains gave five
  for (int type = 1; type <= 4; ++type)
    EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type), 4);
}

// The last move spent, More Chains pressed before the clock notices: without a strip to cancel
// it, the clock must still end the level, so the player is offered to play on.
TEST_F(FieldPropSceneTest, MoreChainsPressedAfterTheLastMoveStillEndsTheLevel) {
  gameSceneSeams().showUseProp = nullptr;
  LevelBean* level = LevelXmlParse::getLevel(1);
  level->setScoreTargets(1000000);
  level->setLimitChains(1);
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, kPropMoreChains, 5);
  ASSERT_TRUE(open(1));
  ticks(4);
  auto p = pair([](Ball* a, Ball* b) { return a->isChains(b, kPropNone); });
  ASSERT_NE(p.first.get(), nullptr);
  down(p.first), up();
  ASSERT_EQ(field()->getChainsLeft(), 0);
  game->onUseMoreChains();
  ticks(8);
  EXPECT_EQ(count("outofchains"), 1);
}

}  // namespace
}  // namespace scenetest
