/*
 * Checks the in-game bar that shows prop counts, the level's goods or score target, and the four
 * prop buttons. The fixture loads a real bar from the game's resources and hangs it in a running
 * scene. Counts go in through the store and a notification, goods through the init and update
 * calls, and presses through the menu items to a recording listener. Results are read back from
 * the bar's own nodes, and for goods in flight from the scene, since those pictures are added
 * there and not to the bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/play/OnPropsUseListener.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/support/GameTestSupport.h"

namespace {

using engine::Vec2;

// Keeps the handlers' names in call order, so one comparison shows both which handlers ran and in
// what sequence.
class RecordingListener : public OnPropsUseListener {
 public:
  void onUseFireDragon() override { calls.push_back("fireDragon"); }
  void onUseMoreChains() override { calls.push_back("moreChains"); }
  void onUseMagicFinger() override { calls.push_back("magicFinger"); }
  void onUseMagicBrush() override { calls.push_back("magicBrush"); }
  std::vector<std::string> calls;
};

class BarPropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A backend that is already set stays in place; the null one only fills the gap.
    if (!engine::currentBackend()) engine::setBackend(std::make_unique<engine::NullBackend>());
    GameTestSupport::clearStore();
    GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
    director()->reset();
    scene = engine::Scene::create();
    director()->runWithScene(scene);
    bar = PropAndTargetBar::loadInstance();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the bar
    // without checking it again.
    ASSERT_NE(bar, nullptr);
    // The bar sits at z 101, below the 105 expected of goods in flight, so a flying picture passes
    // over it.
    scene->addChild(bar, 101, 1006);
  }
  void TearDown() override {
    director()->reset();
    // The reset comes first so that whatever it hands to the pool is dropped here and not carried
    // into the next test.
    engine::AutoreleasePool::instance().clear();
  }
  static engine::Director* director() { return engine::Director::getInstance(); }
  // Runs whole frames of 1/60 second until their sum reaches the given time, so 0.55 comes to
  // about 33 frames.
  static void tick(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) director()->tick(1.0f / 60);
  }
  // Gives null both when no child has the tag and when the child is not a label.
  engine::LabelTTF* goodsLabel(int tag) const {
    return dynamic_cast<engine::LabelTTF*>(bar->getTargetBg()->getChildByTag(tag));
  }
  // The goods pictures in the panel, as (kind, picture) pairs.
  std::vector<std::pair<std::string, engine::Sprite*>> goodsPictures(const std::string& horoscope) const {
    std::vector<std::pair<std::string, engine::Sprite*>> found;
    for (engine::Node* child : bar->getTargetBg()->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      // A label that also passes as a sprite is left out, so only pictures are counted.
      if (!sprite || dynamic_cast<engine::LabelTTF*>(child)) continue;
      for (const char* kind : {"mascot", "gem", "plant"}) {
        const std::string file = "image/" + horoscope + "_goods_" + kind + ".png";
        // The kind is told by texture identity, which relies on the cache giving back the same
        // texture for the same file. The pairs come out in child order, not left to right, so
        // callers look them up by kind.
        if (sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file)) {
          found.emplace_back(kind, sprite);
        }
      }
    }
    return found;
  }

  // Plain pointers that keep nothing alive: the director holds the running scene and the scene
  // holds the bar.
  engine::Scene* scene = nullptr;
  PropAndTargetBar* bar = nullptr;
};

TEST_F(BarPropTest, CountsShowTheStoredTextAndFollowTheNotification) {
  // Listed in slot order (1 fire dragon, 2 magic finger, 3 magic brush, 4 more chains), so that
  // counts[i] pairs with stored[i] below.
  engine::LabelTTF* counts[] = {bar->getFrieDragonCount(), bar->getMagicFingerCount(),
                                bar->getMagicBrushCount(), bar->getMoreChainsCount()};
  for (engine::LabelTTF* label : counts) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "") << "a slot never written shows nothing";
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getTextStyle().shadowOffset, engine::Size(2, -2));
  }

  // Slots 1-4 are the prop types; the text is shown as stored.
  const char* stored[] = {"2", "0", "-1", "07"};
  // The value "07" would come back as "7" if the text went through a number on its way to the
  // label.
  for (int slot = 1; slot <= 4; ++slot)
    MyCCUserDefault::saveDataByKeyValue("Prop_Info", slot, stored[slot - 1]);
  EXPECT_EQ(counts[0]->getString(), "") << "nothing is read until told";
  engine::NotificationCenter::getInstance()->postNotification("updatePropUseData");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(counts[i]->getString(), stored[i]);
}

TEST_F(BarPropTest, GoodsTargetsTakeTheirSlots) {
  const struct {
    int mascots, gems, plants;
    std::vector<std::pair<std::string, double>> shown;  // kind, share of the width, left to right
  } cases[] = {
      {3, 0, 2, {{"mascot", 0.3}, {"plant", 0.7}}},
      {0, 0, 4, {{"plant", 0.5}}},
      {2, 5, 0, {{"mascot", 0.3}, {"gem", 0.7}}},
      {0, 1, 1, {{"gem", 0.3}, {"plant", 0.7}}},
      // Three kinds are spread evenly (share 0); counts too long to stand beside their pictures
      // stand under them (share -1). Every count keeps clear of the next picture.
      {1, 2, 1, {{"mascot", 0}, {"gem", 0}, {"plant", 0}}},
      {12, 10, 100, {{"mascot", -1}, {"gem", -1}, {"plant", -1}}},
      {0, 30, 100, {{"gem", -1}, {"plant", -1}}},
      {0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mascots << "," << c.gems << "," << c.plants);
    // Each case gets a newly loaded bar, so the pictures counted below come from this case alone.
    bar->removeFromParent();
    bar = PropAndTargetBar::loadInstance();
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    bar->initTargetGoodsContent(c.mascots, c.gems, c.plants, "baiyang");

    const engine::Size panel = bar->getTargetBg()->getContentSize();
    const auto pictures = goodsPictures("baiyang");
    ASSERT_EQ(pictures.size(), c.shown.size());
    const struct {
      const char* kind;
      int tag;
      int target;
    } kinds[] = {{"mascot", PropAndTargetBar::kTagMascots, c.mascots},
                 {"gem", PropAndTargetBar::kTagGems, c.gems},
                 {"plant", PropAndTargetBar::kTagPlants, c.plants}};
    // The sign of the first share stands for the whole case, so a case must not mix -1 with other
    // shares. The empty check guards the case without goods.
    const bool columns = !c.shown.empty() && c.shown[0].second < 0;
    for (const auto& kind : kinds) {
      engine::LabelTTF* label = goodsLabel(kind.tag);
      // A kind with target 0 still has its label, reading "0/0" but hidden.
      ASSERT_NE(label, nullptr) << kind.kind << ": every kind has its label";
      EXPECT_EQ(label->getString(), "0/" + std::to_string(kind.target));
      if (!columns) EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.7f));
      EXPECT_EQ(label->isVisible(), kind.target > 0);
    }
    // The right edge of what has been placed so far. The loop follows the table's left-to-right
    // order, so each entry must start at or beyond this edge.
    float previousEnd = 0;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      const auto& picture = std::find_if(pictures.begin(), pictures.end(),
                                         [&](const auto& p) { return p.first == c.shown[i].first; });
      ASSERT_NE(picture, pictures.end()) << c.shown[i].first;
      engine::Sprite* sprite = picture->second;
      // Only positive shares name a fixed slot: with two kinds, the first stands at 0.3 of the
      // width and the second at 0.7. Shares 0 and -1 skip this and are held to the spacing checks
      // alone.
      if (c.shown[i].second > 0) {
        const Vec2 slot(static_cast<float>(panel.width * c.shown[i].second),
                        static_cast<float>(panel.height * 0.35));
        EXPECT_EQ(sprite->getPosition(), slot) << c.shown[i].first;
        EXPECT_FLOAT_EQ(sprite->getScale(), 0.75f);
      }
      const int tag = c.shown[i].first == "mascot" ? PropAndTargetBar::kTagMascots
                      : c.shown[i].first == "gem"  ? PropAndTargetBar::kTagGems
                                                   : PropAndTargetBar::kTagPlants;
      engine::LabelTTF* label = goodsLabel(tag);
      // Full, the count is at its widest.
      const int target = tag == PropAndTargetBar::kTagMascots ? c.mascots
                         : tag == PropAndTargetBar::kTagGems  ? c.gems
                                                              : c.plants;
      label->setString(std::to_string(target) + "/" + std::to_string(target));
      const engine::Rect text = label->getTextRect();
      // Where the visible text begins, in the panel's space: position less anchor offset gives the
      // node's left edge, and the text's own inset is added. With position 200, offset 30 and
      // inset 4 the text starts at 174.
      const float left = label->getPositionX() - label->getAnchorPointInPoints().x + text.getMinX();
      if (columns) {
        EXPECT_EQ(label->getPositionX(), sprite->getPositionX()) << "the count stands under its picture";
        EXPECT_LT(label->getPositionY(), sprite->boundingBox().getMinY());
        EXPECT_GE(left, previousEnd) << c.shown[i].first;
        // Stacked, either the count or its picture may be the wider, so the farther edge of the
        // two limits the next column.
        previousEnd = std::max(left + text.size.width, sprite->boundingBox().getMaxX());
      } else {
        // Anchored at its right edge, the picture meets the label, anchored at its left, in one
        // shared point. The picture's left edge therefore opens the pair and the text's end closes
        // it.
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_EQ(label->getPosition(), sprite->getPosition()) << "the picture ends where its label begins";
        EXPECT_GE(sprite->boundingBox().getMinX(), previousEnd) << c.shown[i].first;
        previousEnd = left + text.size.width;
      }
      EXPECT_LE(previousEnd, panel.width) << c.shown[i].first;
    }
  }
}

TEST_F(BarPropTest, CollectedGoodsCountUpAndOnlyTheLastKindRaisedFlies) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/ball_all.plist");
  bar->initTargetGoodsContent(3, 2, 2, "baiyang");
  // Flying pictures become children of the scene, so growth in this count is the number of flights
  // started.
  const std::size_t before = scene->getChildrenCount();

  bar->updateTargetGoodsContent(1, 0, 0, Vec2(200, 500));
  EXPECT_EQ(goodsLabel(PropAndTargetBar::kTagMascots)->getString(), "1/3");
  ASSERT_EQ(scene->getChildrenCount(), before + 1);
  engine::Sprite* mascot = bar->getFlyingGoods();
  ASSERT_NE(mascot, nullptr);
  EXPECT_EQ(mascot->getParent(), scene);
  EXPECT_EQ(mascot->getZOrder(), 105);
  EXPECT_EQ(mascot->getPosition(), Vec2(200, 500));
  EXPECT_EQ(mascot->getTexture(),
            engine::TextureCache::getInstance()->addImage("image/baiyang_goods_mascot.png"));
  ASSERT_EQ(mascot->getChildrenCount(), 1u) << "the crystal ball behind the goods";
  EXPECT_EQ(mascot->getChildren()[0]->getZOrder(), -1);
  EXPECT_EQ(mascot->getChildren()[0]->getPosition(),
            Vec2(mascot->getContentSize().width / 2, mascot->getContentSize().height / 2));

  // The arguments are totals, not increments: a repeated 1 raises nothing, and a drop to 0 leaves
  // "1/3" standing and starts no flight.
  bar->updateTargetGoodsContent(1, 0, 0, Vec2(200, 500));
  bar->updateTargetGoodsContent(0, 0, 0, Vec2(200, 500));  // never shown going down
  EXPECT_EQ(scene->getChildrenCount(), before + 1);
  EXPECT_EQ(goodsLabel(PropAndTargetBar::kTagMascots)->getString(), "1/3");

  // Mascots stay at 1 while gems go from 0 to 1 and plants from 0 to 2. Two labels change, but
  // only the plant, the last kind raised, gets a picture.
  bar->updateTargetGoodsContent(1, 1, 2, Vec2(300, 400));
  EXPECT_EQ(goodsLabel(PropAndTargetBar::kTagGems)->getString(), "1/2");
  EXPECT_EQ(goodsLabel(PropAndTargetBar::kTagPlants)->getString(), "2/2");
  // No frame has run yet, so the mascot's picture is still in the scene and counts as the first of
  // the two.
  EXPECT_EQ(scene->getChildrenCount(), before + 2) << "one picture for the call";
  engine::Sprite* plant = bar->getFlyingGoods();
  EXPECT_EQ(plant->getTexture(),
            engine::TextureCache::getInstance()->addImage("image/baiyang_goods_plant.png"));

  // It lands at the plant label, half a picture to the left plus 10, at half size, then hides.
  engine::LabelTTF* label = goodsLabel(PropAndTargetBar::kTagPlants);
  // The label's position is in the panel's space and the picture's in the scene's, so it goes
  // through world space before the two are compared.
  const Vec2 labelInScene =
      scene->convertToNodeSpace(bar->getTargetBg()->convertToWorldSpace(label->getPosition()));
  // The two ticks bracket the end of the flight: still visible after about 0.55 seconds, landed
  // and hidden by about 0.65.
  tick(0.55f);
  EXPECT_TRUE(plant->isVisible());
  tick(0.1f);
  // The content size ignores the scale, so a picture 80 wide ends at the label's x - 40 + 10,
  // which is 30 to its left, even though it is drawn at half size.
  EXPECT_NEAR(plant->getPositionX(), labelInScene.x - plant->getContentSize().width / 2 + 10, 1e-3);
  EXPECT_NEAR(plant->getPositionY(), labelInScene.y, 1e-3);
  EXPECT_FLOAT_EQ(plant->getScale(), 0.5f);
  EXPECT_FALSE(plant->isVisible());
}

TEST_F(BarPropTest, ScoreTargetPanelShowsTheOneStarScore) {
  bar->initTargetContent(1500);
  engine::LabelTTF* target = nullptr;
  for (engine::Node* child : bar->getTargetBg()->getChildren()) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) target = label;
  }
  ASSERT_NE(target, nullptr);
  // The wording follows the current language, so the test holds in either.
  const std::string expected = StringValue::isChinese() ? "目标分:1500" : "Target: 1500";
  EXPECT_EQ(target->getString(), expected);
  EXPECT_EQ(target->getFontFillColor(), engine::Color3B(0, 116, 255));
  EXPECT_EQ(target->getFontSize(), 30);
  const engine::Size panel = bar->getTargetBg()->getContentSize();
  EXPECT_EQ(target->getPosition(), Vec2(panel.width / 2, panel.height / 2 - 10));
}

TEST_F(BarPropTest, ButtonsForwardToTheListenerWhenThereIsOne) {
  engine::Menu* menu = nullptr;
  for (engine::Node* child : bar->getChildren()) {
    if (auto* m = dynamic_cast<engine::Menu*>(child)) menu = m;
  }
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->getChildrenCount(), 4u);
  // A press with no listener set must pass without effect. The exact list compared below also
  // shows that these presses are not kept and delivered later.
  for (engine::Node* item : menu->getChildren())
    static_cast<engine::MenuItem*>(item)->activate();  // no listener

  RecordingListener listener;
  bar->setPropsUseListener(&listener);
  for (engine::Node* item : menu->getChildren()) static_cast<engine::MenuItem*>(item)->activate();
  // This is the menu's child order, which differs from the order of the handlers in the listener
  // class: more chains comes last here.
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"fireDragon", "magicFinger", "magicBrush", "moreChains"}));
}

TEST_F(BarPropTest, NoObserverIsLeftOnceTheSceneIsReplaced) {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  // Exactly one, the fixture's own bar, so bars from earlier tests have left no observer behind.
  EXPECT_EQ(center->observerCount("updatePropUseData"), 1u);
  director()->replaceScene(engine::Scene::create());
  // The frame lets the scene change take effect; emptying the pool afterwards drops references
  // still waiting there, so the old bar can go and take its observer with it.
  director()->tick(1.0f / 60);
  bar = nullptr;
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(center->observerCount("updatePropUseData"), 0u);
  center->postNotification("updatePropUseData");  // nobody left to call
}

}  // namespace
