// Goods on the field: when they are dropped, and how they are collected at the floor.
#include "game/field/FieldTwoKit.h"

#include <algorithm>

#include "Classes/field/CollectGoods.h"
#include "Classes/field/LightningBall.h"

namespace fieldtwo {
namespace {

LevelBean* goodsLevel(int rate, const std::vector<int>& types) {
  LevelBean* l = FieldTwoTest::movesLevel(40);
  l->setGoodsRate(rate);
  BallBeanList goods;
  for (int t : types) goods.emplace_back(BallBean::create(0, 0, t, kColorNone));
  l->setCollectGoods(goods);
  return l;
}

TEST_F(FieldTwoTest, RateOneDropsOneOrTwoAtGoAndMoreAtEachCollection) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    if (field) scene->removeChild(field.get());
    rec = Recorder();
    engine::Random::seed(seed);
    open(goodsLevel(1, {kBallTypeGoodsMascot, kBallTypeGoodsGem, kBallTypeGoodsPlant}), false);
    EXPECT_EQ(field->getGoodsLeft(), 3);
    startPlay();
    std::size_t pending = field->getPendingGoodsCount();
    EXPECT_GE(pending, 1u);
    EXPECT_LE(pending, 2u);
    EXPECT_EQ(countType(kBallTypeGoodsMascot) + countType(kBallTypeGoodsGem) + countType(kBallTypeGoodsPlant),
              static_cast<int>(3 - pending));
    // The drops fall to the floor; each collection brings one or two more, never otherwise.
    std::size_t collected = 0;
    for (int frame = 0; frame < 600 && field->getGoodsLeft() > 0; ++frame) {
      frames(1);
      const std::size_t now = field->getPendingGoodsCount();
      if (now != pending) {
        EXPECT_GT(rec.goods.size(), collected) << "a drop without a collection";
        EXPECT_LE(pending - now, 2u);
      }
      pending = now;
      collected = rec.goods.size();
    }
    ASSERT_EQ(field->getGoodsLeft(), 0);
    ASSERT_EQ(rec.goods.size(), 3u);
    EXPECT_EQ(rec.goods.back().mascots, 1);
    EXPECT_EQ(rec.goods.back().gems, 1);
    EXPECT_EQ(rec.goods.back().plants, 1);
    EXPECT_EQ(field->getScore(), 3000);
  }
}

// Counted releases (here: tapped lightning balls) count the goods down; rate 0 drops when it
// falls below 0 and starts again at 2..4; any other rate drops only at "Go!".
TEST_F(FieldTwoTest, RateZeroDropsOnTheCountdownAndOtherRatesOnlyAtGo) {
  for (int rate : {0, 2}) {
    SCOPED_TRACE(rate);
    if (field) scene->removeChild(field.get());
    open(goodsLevel(rate, std::vector<int>(12, kBallTypeGoodsGem)));
    std::vector<Vec2> taps;
    for (int i = 0; i < 14; ++i) {
      // Upright bolts: the other row sits 37.5 points aside, beyond a ball's radius of 35.
      const Vec2 at(60.0f + 75 * (i % 7) + 37.5f * (i / 7), 150.0f + 100 * (i / 7));
      pin(field->addRewardGoods2Container("", kBallTypeLightning, 0, at), 0);
      taps.push_back(at);
    }
    startPlay();
    std::size_t pending = field->getPendingGoodsCount();
    ASSERT_LE(pending, 11u);
    int countdown = field->getGoodsCountdown();
    ASSERT_GE(countdown, 2);
    ASSERT_LE(countdown, 5);
    int drops = 0;
    for (const Vec2& at : taps) {
      tap(at);
      frames(1);
      const bool due = --countdown < 0;
      const std::size_t now = field->getPendingGoodsCount();
      if (rate == 0 && due) {
        ++drops;
        EXPECT_GE(pending - now, 1u);
        EXPECT_LE(pending - now, 2u);
        countdown = field->getGoodsCountdown();
        EXPECT_GE(countdown, 2);
        EXPECT_LE(countdown, 4);
      } else {
        EXPECT_EQ(now, pending);
      }
      pending = now;
    }
    EXPECT_EQ(drops > 0, rate == 0);
  }
}

TEST_F(FieldTwoTest, GoodsAtTheFloorScoreCountAndReportWhereTheyLeft) {
  LevelBean* l = goodsLevel(2, {kBallTypeGoodsGem});
  open(l, false);
  field->setPosition(Vec2(320, 520));  // the report's point is in the parent: 120 higher
  BallRef gem(field->addCollectGoods2Container(CollectGoods::goodsName("baiyang", kBallTypeGoodsGem),
                                               kBallTypeGoodsGem, Vec2(320, 200)));
  ASSERT_TRUE(gem);
  EXPECT_EQ(gem->getBallcolorType(), kColorNone);
  EXPECT_FALSE(gem->isEableLink());
  EXPECT_EQ(gem->getChildrenCount(), 1u);                        // the gem picture inside the crystal
  for (int i = 0; i < 120 && !gem->isRemoved(); ++i) frames(1);  // still in the start banner
  ASSERT_TRUE(gem->isRemoved());
  EXPECT_EQ(field->getScore(), 1000);
  EXPECT_EQ(field->getGoodsLeft(), 0);
  EXPECT_EQ(field->getGemCount(), 1);
  ASSERT_EQ(rec.goods.size(), 1u);
  EXPECT_EQ(rec.goods[0].gems, 1);
  EXPECT_EQ(rec.goods[0].mascots + rec.goods[0].plants, 0);
  EXPECT_FLOAT_EQ(rec.goods[0].where.x, gem->getPositionX());
  EXPECT_FLOAT_EQ(rec.goods[0].where.y, gem->getPositionY() + 120);
  EXPECT_LT(gem->getPositionY(), 60);  // it lay on the floor strip
  ASSERT_FALSE(rec.scores.empty());
  EXPECT_EQ(rec.scores.back(), 1000);
  EXPECT_EQ(labelsSaying("1000"), 1);  // the pop-up rises from where it was
  frames(5);
  EXPECT_EQ(rec.goods.size(), 1u);  // collected once
}

// Removing a body ends its contacts: no record may keep a fixture of a body that is gone.
TEST_F(FieldTwoTest, ContactRecordsFollowRemovedBodies) {
  open(movesLevel(20), false);
  Ball* lying = field->addNormalBall2Container(0, Vec2(200, 52));
  Ball* falling = field->addNormalBall2Container(1, Vec2(400, 300));
  frames(60);
  const auto touches = [this](Ball* b) {
    const auto& r = field->getContactListener().records();
    return std::count_if(r.begin(), r.end(), [b](const MyContactListener::Record& c) {
      return c.first->GetBody() == b->getBody() || c.second->GetBody() == b->getBody();
    });
  };
  ASSERT_GT(touches(lying), 0);
  ASSERT_GT(touches(falling), 0);
  std::vector<b2Fixture*> gone;
  for (Ball* b : {lying, falling}) {
    for (b2Fixture* f = b->getBody()->GetFixtureList(); f; f = f->GetNext()) gone.push_back(f);
  }
  lying->destroyBall();
  falling->destroyBall();
  frames(1);
  for (const MyContactListener::Record& r : field->getContactListener().records()) {
    EXPECT_EQ(std::find(gone.begin(), gone.end(), r.first), gone.end());
    EXPECT_EQ(std::find(gone.begin(), gone.end(), r.second), gone.end());
  }
  // New bodies may reuse the memory of the old fixtures; the floor still sees only what is there.
  for (int i = 0; i < 4; ++i) field->addNormalBall2Container(2, Vec2(100.0f + 100 * i, 52));
  frames(30);
  for (engine::Node* n : field->getContactListener().nodesTouching(field::kTagFloor)) {
    auto* b = dynamic_cast<Ball*>(n);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isRemoved());
  }
}

}  // namespace
}  // namespace fieldtwo
