// A removed ball is gone for good: removals asked for inside a Box2D step wait for its end, and
// no list of the field keeps the ball.
#include "game/field/FieldTestKit.h"

#include "Classes/field/FieldConstants.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/TextureCache.h"

namespace fieldtest {
namespace {

using engine::Vec2;

// Removes every ball that touches another, from inside the step.
class RemoveOnContact : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    for (b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
      if (Ball* b = Ball::fromBody(f->GetBody())) {
        b->destroyBall();
        ++removed;
      }
    }
  }
  int removed = 0;
};

TEST_F(FieldTest, RemovalInsideAContactCallbackWaitsForTheStep) {
  makeField(level());
  field->addNormalBall2Container(0, Vec2(200, 300));
  field->addNormalBall2Container(1, Vec2(250, 300));  // overlapping: contact in the first step
  field->addNormalBall2Container(2, Vec2(500, 600));
  RemoveOnContact listener;
  field->getWorld()->SetContactListener(&listener);
  frames(1);
  field->getWorld()->SetContactListener(nullptr);
  EXPECT_EQ(listener.removed, 2);
  EXPECT_EQ(ballCount(), 1);
  EXPECT_EQ(field->getWorld()->GetBodyCount(), 2 + 1);  // walls, floor, the lone ball
  EXPECT_EQ(field->getBallsInWorld(), 1);
}

TEST_F(FieldTest, RemovedBallsLeaveTheSelectionAndTheHint) {
  makeField(level());
  Ball* a = field->addNormalBall2Container(0, Vec2(100, 300));
  field->addNormalBall2Container(0, Vec2(170, 300));
  field->addNormalBall2Container(0, Vec2(240, 300));
  down(Vec2(100, 300));
  ASSERT_EQ(field->getSelection().size(), 3u);
  engine::RefPtr<Ball> gone(a);
  gone->destroyBall();
  EXPECT_EQ(field->getSelection().size(), 2u);
  EXPECT_EQ(gone->getBody(), nullptr);
  EXPECT_EQ(gone->getParent(), nullptr);
  EXPECT_EQ(gone->crush(0), 0);
  up();
  EXPECT_EQ(field->getScore(), 100);
  for (const BallRef& b : field->getHintPair()) EXPECT_NE(b.get(), gone.get());
}

// The switch reaches the field and the game's pieces (by tag, with what lies under them), never a
// dialog on the same parent: an offer open when the level ends must keep its touch.
TEST_F(FieldTest, SceneTouchSwitchReachesTheGamePiecesOnly) {
  makeField(level());
  constexpr int kBarTag = 1006;
  engine::Layer* bar = engine::Layer::create();
  engine::Layer* barButton = engine::Layer::create();
  bar->addChild(barButton);
  scene->addChild(bar, 101, kBarTag);
  engine::Layer* dialog = engine::Layer::create();
  scene->addChild(dialog, 1000);
  field->setGamePieceTags({kBarTag});
  for (engine::Layer* layer : {bar, barButton, dialog, static_cast<engine::Layer*>(field.get())})
    layer->setTouchEnabled(true);
  field->setGameTouchEable(scene.get(), false);
  EXPECT_TRUE(field->isGameTouchDisabled());
  EXPECT_FALSE(bar->isTouchEnabled());
  EXPECT_FALSE(barButton->isTouchEnabled());
  EXPECT_FALSE(field->isTouchEnabled());
  EXPECT_TRUE(dialog->isTouchEnabled());
  field->setGameTouchEable(scene.get(), true);
  EXPECT_FALSE(field->isGameTouchDisabled());
  EXPECT_TRUE(field->isTouchEnabled());
  EXPECT_TRUE(bar->isTouchEnabled());
}

// A ball whose frame lies on another texture than the field's batch is refused by it and freed
// with the frame: its body must go too, or the next step reads the freed ball.
TEST_F(FieldTest, ABallTheBatchRefusesTakesItsBodyAlong) {
  makeField(level());
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  engine::RefPtr<engine::SpriteFrame> real(cache->spriteFrameByName("ball_1.png"));
  engine::SpriteFrame* elsewhere = cache->spriteFrameByName("line1.png");
  ASSERT_TRUE(real && elsewhere && elsewhere->getTexture() != real->getTexture());
  cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(elsewhere->getTexture(), elsewhere->getRect()),
                        "ball_1.png");
  const int bodies = field->getWorld()->GetBodyCount();
  EXPECT_EQ(field->addNormalBall2Container(0, Vec2(200, 300)), nullptr);
  cache->addSpriteFrame(real.get(), "ball_1.png");
  EXPECT_EQ(field->getWorld()->GetBodyCount(), bodies);
  engine::AutoreleasePool::instance().clear();  // the refused ball is freed here
  ASSERT_NE(field->addNormalBall2Container(0, Vec2(300, 300)), nullptr);
  frames(30);
  EXPECT_EQ(ballCount(), 1);
}

// The title's back key empties the texture cache; a field made after it (a second scenario in
// the same run) finds its frames on the batch's own texture again.
TEST_F(FieldTest, AFieldAfterTheTexturesWereEmptiedHoldsItsBalls) {
  makeField(level());
  ASSERT_NE(field->addNormalBall2Container(0, Vec2(200, 300)), nullptr);
  frames(2);
  engine::TextureCache::getInstance()->removeAllTextures();
  scene->removeChild(field.get(), true);
  field = nullptr;
  engine::AutoreleasePool::instance().clear();

  ASSERT_TRUE(loadFieldResources());  // as the game scene reloads what an emptied cache lost
  makeField(level());
  for (int i = 0; i < 3; ++i) EXPECT_NE(field->addNormalBall2Container(i, Vec2(150 + 100 * i, 300)), nullptr);
  frames(30);
  EXPECT_EQ(ballCount(), 3);
}

}  // namespace
}  // namespace fieldtest
