#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using test::CountingTouchLayer;
using test::touches;

namespace {

class CountingDelegate : public ScrollViewDelegate {
 public:
  void scrollViewDidScroll(ScrollView*) override { ++calls; }
  int calls = 0;
};

class WidgetScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::getInstance()->reset();
    Scene* scene = Scene::create();
    view_ = ScrollView::create(Size(100, 100));
    view_->setContentSize(Size(100, 400));
    view_->setTouchPriority(-128);
    view_->setDelegate(&delegate_);
    scene->addChild(view_);
    Director::getInstance()->runWithScene(scene);
  }
  void TearDown() override {
    Director::getInstance()->reset();
    AutoreleasePool::instance().clear();
  }
  // Lets the glide run for up to `seconds` of 1/60 s steps.
  void settle(float seconds = 3) {
    for (int i = 0; i < seconds * 60 && view_->isScrolling(); ++i) view_->update(1.0f / 60);
  }
  float offsetY() const { return view_->getContentOffset().y; }

  ScrollView* view_ = nullptr;
  CountingDelegate delegate_;
};

TEST_F(WidgetScrollViewTest, BoundsComeFromViewAndContainerSizes) {
  EXPECT_EQ(view_->getContentSize(), Size(100, 400));
  EXPECT_EQ(view_->getViewSize(), Size(100, 100));
  EXPECT_EQ(view_->minContainerOffset(), Vec2(0, -300));
  EXPECT_EQ(view_->maxContainerOffset(), Vec2(0, 0));
  EXPECT_EQ(view_->getContainer()->getParent(), view_);
}

TEST_F(WidgetScrollViewTest, DragFollowsTheFingerAlongItsAxisOnly) {
  touches().touchBegan(0, Vec2(50, 50));
  touches().touchMoved(0, Vec2(52, 48));  // under the threshold: still a tap
  EXPECT_EQ(offsetY(), 0);
  EXPECT_FALSE(view_->isTouchMoved());
  touches().touchMoved(0, Vec2(70, 30));
  EXPECT_EQ(view_->getContentOffset(), Vec2(0, -20));
  touches().touchMoved(0, Vec2(70, -30));
  EXPECT_EQ(offsetY(), -80);
  EXPECT_GT(delegate_.calls, 0);
  EXPECT_TRUE(view_->isDragging());
  touches().touchEnded(0, Vec2(70, -30));
  EXPECT_FALSE(view_->isDragging());
  settle();
  // The release speed carried it further, and it stopped inside the bounds.
  EXPECT_LT(offsetY(), -80);
  EXPECT_GE(offsetY(), -300);
  EXPECT_FALSE(view_->isScrolling());
}

TEST_F(WidgetScrollViewTest, PastTheEdgeItStretchesThenSpringsBack) {
  touches().touchBegan(0, Vec2(50, 50));
  touches().touchMoved(0, Vec2(50, 90));
  EXPECT_EQ(offsetY(), 20);                               // half the finger's travel beyond the top bound
  for (int i = 0; i < 30; ++i) view_->update(1.0f / 60);  // holding still
  touches().touchEnded(0, Vec2(50, 90));
  settle();
  EXPECT_EQ(offsetY(), 0);

  view_->setBounceable(false);
  touches().touchBegan(0, Vec2(50, 50));
  touches().touchMoved(0, Vec2(50, 90));
  EXPECT_EQ(offsetY(), 0);
  touches().touchMoved(0, Vec2(50, -400));
  EXPECT_EQ(offsetY(), -300);
  touches().touchEnded(0, Vec2(50, -400));
  settle();
  EXPECT_EQ(offsetY(), -300);
}

TEST_F(WidgetScrollViewTest, AnimatedOffsetEasesThereInAFractionOfASecond) {
  view_->setContentOffset(Vec2(0, -200), true);
  EXPECT_EQ(offsetY(), 0);
  Director::getInstance()->tick(0.1f);  // the running view updates itself each frame
  EXPECT_LT(offsetY(), -100);           // eased out: past halfway at half time
  EXPECT_GT(offsetY(), -200);
  Director::getInstance()->tick(0.2f);
  EXPECT_EQ(offsetY(), -200);
  EXPECT_FALSE(view_->isScrolling());

  view_->setContentOffset(Vec2(0, -50));
  EXPECT_EQ(offsetY(), -50);
}

TEST_F(WidgetScrollViewTest, ButtonsInTheContentStillHearTheTouch) {
  auto* button = CountingTouchLayer::create(-125);  // claims at its own priority, as level buttons do
  view_->getContainer()->addChild(button);
  touches().touchBegan(0, Vec2(50, 50));
  touches().touchEnded(0, Vec2(50, 50));
  EXPECT_EQ(button->began, 1);
  EXPECT_EQ(offsetY(), 0);
  // Outside the view the scroll view claims nothing, and does not move.
  touches().touchBegan(0, Vec2(300, 300));
  touches().touchMoved(0, Vec2(300, 200));
  touches().touchEnded(0, Vec2(300, 200));
  EXPECT_EQ(offsetY(), 0);
}

TEST_F(WidgetScrollViewTest, ContentWhollyOutsideTheViewIsNotDrawn) {
  FileUtils::getInstance()->setResourceRoot(STARVEIL_TEST_DATA_DIR);
  auto* backend = dynamic_cast<NullBackend*>(currentBackend());
  ASSERT_NE(backend, nullptr);
  Sprite* inside = Sprite::create("layout/button.png");
  Sprite* outside = Sprite::create("layout/button.png");
  Node* holder = Node::create();  // outside the view, but its child is not
  holder->setContentSize(Size(10, 10));
  Sprite* held = Sprite::create("layout/button.png");
  ASSERT_TRUE(inside && outside && held);
  inside->setPosition(Vec2(50, 50));
  outside->setPosition(Vec2(50, 300));
  holder->setPosition(Vec2(50, 360));
  held->setPosition(Vec2(0, -320));
  holder->addChild(held);
  for (Node* n : {static_cast<Node*>(inside), static_cast<Node*>(outside), holder})
    view_->getContainer()->addChild(n);

  auto drawCalls = [&] {
    backend->setRecording(true);
    backend->beginFrame(Color4B(0, 0, 0, 255));
    view_->visit(*backend, AffineTransform::identity());
    backend->endFrame();
    backend->setRecording(false);
    return backend->recordedCalls().size();
  };
  EXPECT_EQ(drawCalls(), 2u);
  view_->setContentOffset(Vec2(0, -250));  // now the second sprite shows and the others leave
  EXPECT_EQ(drawCalls(), 1u);
  view_->setClippingToBounds(false);
  EXPECT_EQ(drawCalls(), 3u);
}

}  // namespace

// The wheel flicks the content: it glides about the asked distance and stops inside the bounds.
TEST_F(WidgetScrollViewTest, AFlingGlidesAboutItsDistanceAndStaysInBounds) {
  // Content offsets run from -300 to 0.
  view_->fling(Vec2(0, -ScrollView::flingSpeedFor(120)));
  EXPECT_TRUE(view_->isScrolling());
  settle();
  EXPECT_FALSE(view_->isScrolling());
  EXPECT_NEAR(offsetY(), -120, 5);
  view_->fling(Vec2(0, ScrollView::flingSpeedFor(60)));
  settle();
  EXPECT_NEAR(offsetY(), -60, 5);
  // Past an edge the glide springs back onto it; two flicks in a row add up.
  view_->fling(Vec2(0, ScrollView::flingSpeedFor(200)));
  settle(6);
  EXPECT_FLOAT_EQ(offsetY(), 0);
  view_->fling(Vec2(0, -ScrollView::flingSpeedFor(250)));
  view_->fling(Vec2(0, -ScrollView::flingSpeedFor(250)));
  settle(6);
  EXPECT_FLOAT_EQ(offsetY(), -300);
}
