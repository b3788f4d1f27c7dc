#include <gtest/gtest.h>

#include <memory>

#include "CoreTestSupport.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"

using namespace engine;
using test::CountingTouchLayer;
using test::tap;

namespace {

// Draws nothing but says it has a window, so the box is built as on screen.
class WindowedNullBackend : public NullBackend {
 public:
  bool isHeadless() const override { return false; }
};

class WidgetMessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::getInstance()->reset();
    MessageBox::clearShown();
    scene_ = Scene::create();
    below_ = CountingTouchLayer::create(-242);  // the lowest a game dialog uses
    scene_->addChild(below_);
    Director::getInstance()->runWithScene(scene_);
  }
  void TearDown() override {
    Director::getInstance()->reset();
    AutoreleasePool::instance().clear();
    // The plain backend goes back in so the windowed one does not leak into later tests. This
    // comes after the scene and the pool have been cleared.
    setBackend(std::make_unique<NullBackend>());
    MessageBox::clearShown();
  }
  Scene* scene_ = nullptr;
  CountingTouchLayer* below_ = nullptr;
};

TEST_F(WidgetMessageBoxTest, HeadlessBoxesAreOpenAndTakeTouchesUntilClosed) {
  setBackend(std::make_unique<NullBackend>());
  MessageBox("Daily awards 5 dragon eggs!", "Congratulations!");
  MessageBox::show("second", "Title");
  ASSERT_EQ(MessageBox::shown().size(), 2u);
  // The constructor takes the message first and the title second, while a Record holds them the
  // other way round.
  EXPECT_EQ(MessageBox::shown()[0], (MessageBox::Record{"Congratulations!", "Daily awards 5 dragon eggs!"}));
  EXPECT_EQ(MessageBox::shown()[1].title, "Title");
  ASSERT_EQ(MessageBox::open().size(), 2u);
  EXPECT_EQ(MessageBox::open().back().message, "second");  // the top one
  tap(Vec2(320, 480));
  EXPECT_EQ(below_->began, 0);
  // This closes the open boxes as well as emptying the history, so the next tap reaches the layer.
  // closeAll, by contrast, keeps the history.
  MessageBox::clearShown();
  EXPECT_EQ(MessageBox::openCount(), 0);
  EXPECT_TRUE(MessageBox::open().empty());
  tap(Vec2(320, 480));
  EXPECT_EQ(below_->began, 1);
}

TEST_F(WidgetMessageBoxTest, DrawnBoxSwallowsTouchesUntilOkCloses) {
  setBackend(std::make_unique<WindowedNullBackend>());
  MessageBox("You've just earned 20 dragon eggs!", "Congratulations!");
  EXPECT_EQ(MessageBox::shown().size(), 1u);
  EXPECT_EQ(MessageBox::openCount(), 1);
  // The two children are the counting layer and the box; closing the box brings the count back to
  // 1.
  EXPECT_EQ(scene_->getChildrenCount(), 2u);

  tap(Vec2(20, 20));  // outside the panel: nothing below hears it
  EXPECT_EQ(below_->began, 0);
  EXPECT_EQ(MessageBox::openCount(), 1);

  // The OK button sits centred near the panel's bottom edge.
  const Vec2 centre(
      Director::getInstance()->getVisibleOrigin().x + Director::getInstance()->getVisibleSize().width / 2,
      Director::getInstance()->getVisibleOrigin().y + Director::getInstance()->getVisibleSize().height / 2);
  // The button's centre is 55 above the panel's bottom edge, which lies 160 below the middle, so
  // the tap lands 105 below the middle.
  tap(centre + Vec2(0, -160 + 55));
  EXPECT_EQ(MessageBox::openCount(), 0);
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
  tap(Vec2(20, 20));
  EXPECT_EQ(below_->began, 1);
}

TEST_F(WidgetMessageBoxTest, ABoxShownDuringASceneChangeMovesToTheNewScene) {
  setBackend(std::make_unique<WindowedNullBackend>());
  Scene* next = Scene::create();
  Director::getInstance()->replaceScene(next);  // takes effect next frame
  MessageBox("New user award 4 items, Go and enjoy the game!", "Congratulations!");
  // The box was shown while the old scene was still running. This tick makes the switch, and the
  // box has to move along: the new scene started empty, so its one child is the box.
  Director::getInstance()->tick(1.0f / 60);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
  EXPECT_EQ(MessageBox::openCount(), 1);
  EXPECT_EQ(next->getChildrenCount(), 1u);
  const Vec2 centre(
      Director::getInstance()->getVisibleOrigin().x + Director::getInstance()->getVisibleSize().width / 2,
      Director::getInstance()->getVisibleOrigin().y + Director::getInstance()->getVisibleSize().height / 2);
  tap(centre + Vec2(0, -160 + 55));
  EXPECT_EQ(MessageBox::openCount(), 0);
  EXPECT_EQ(next->getChildrenCount(), 0u);
}

TEST_F(WidgetMessageBoxTest, ABoxShownBeforeAnySceneRunsWaitsForTheFirstScene) {
  setBackend(std::make_unique<WindowedNullBackend>());
  // Undoes the fixture's runWithScene, so there is no scene to hold the box when it is shown. It
  // must count as open all the same and be attached once a scene runs.
  Director::getInstance()->reset();
  // The first scene's own loaded hook announces an award before the scene runs.
  MessageBox("Daily awards 5 dragon eggs!", "Congratulations!");
  EXPECT_EQ(MessageBox::openCount(), 1);
  Scene* first = Scene::create();
  Director::getInstance()->runWithScene(first);
  Director::getInstance()->tick(1.0f / 60);
  EXPECT_EQ(first->getChildrenCount(), 1u);
  MessageBox::closeAll();
  EXPECT_EQ(MessageBox::openCount(), 0);
  EXPECT_EQ(first->getChildrenCount(), 0u);
  EXPECT_EQ(MessageBox::shown().size(), 1u) << "closing forgets nothing";
}

// The newest box is on top however the boxes reached their scene (the daily award waiting for
// the first scene, a notice shown once it runs): it is drawn last and its OK takes the touch, as
// open() says.
TEST_F(WidgetMessageBoxTest, TheNewestBoxIsOnTopWhereverTheOthersWaited) {
  setBackend(std::make_unique<WindowedNullBackend>());
  Director::getInstance()->reset();
  MessageBox("Daily awards 5 dragon eggs!", "Congratulations!");
  Scene* first = Scene::create();
  Director::getInstance()->runWithScene(first);
  MessageBox("Progress reset", "Progress reset");
  Director::getInstance()->tick(1.0f / 60);
  ASSERT_EQ(first->getChildrenCount(), 2u);
  EXPECT_EQ(MessageBox::open().back().title, "Progress reset");
  const Vec2 centre(
      Director::getInstance()->getVisibleOrigin().x + Director::getInstance()->getVisibleSize().width / 2,
      Director::getInstance()->getVisibleOrigin().y + Director::getInstance()->getVisibleSize().height / 2);
  tap(centre + Vec2(0, -160 + 55));
  ASSERT_EQ(MessageBox::open().size(), 1u);
  EXPECT_EQ(MessageBox::open()[0].title, "Congratulations!");
}

}  // namespace
