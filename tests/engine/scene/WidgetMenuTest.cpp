/*
 * Drives a one-item menu in a running scene with synthetic touches and checks when the item's
 * callback fires. The fixture builds scene, menu and item afresh for each test, and the callback
 * stores a count and its sender in fixture fields that the tests read back. Some tests add a
 * CountingTouchLayer as a rival, to show which of the two hears a touch first. The Director is a
 * singleton, so it is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

using namespace engine;
using test::CountingTouchLayer;
using test::tap;
using test::touches;

namespace {

class WidgetMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::getInstance()->reset();
    scene_ = Scene::create();
    menu_ = Menu::create();
    item_ = MenuItem::create([this](Ref* sender) {
      ++activations_;
      sender_ = sender;
    });
    item_->setContentSize(Size(40, 20));
    item_->setPosition(Vec2(100, 100));  // centred: covers 80..120 x 90..110
    menu_->addChild(item_);
    scene_->addChild(menu_);
    Director::getInstance()->runWithScene(scene_);
  }
  void TearDown() override {
    Director::getInstance()->reset();
    AutoreleasePool::instance().clear();
  }

  // Plain pointers that own nothing: the autorelease pool and the scene tree keep these objects
  // alive, so they must not be used once both have let go.
  Scene* scene_ = nullptr;
  Menu* menu_ = nullptr;
  MenuItem* item_ = nullptr;
  int activations_ = 0;
  Ref* sender_ = nullptr;
};

TEST_F(WidgetMenuTest, PressSelectsAndReleaseOnTheItemActivates) {
  EXPECT_EQ(touches().getPriority(menu_), Menu::kDefaultPriority);
  // The point is 15 left of and 5 below the centre, within the half extents of 20 and 10, so a
  // press off centre must still hit.
  touches().touchBegan(0, Vec2(85, 95));
  EXPECT_TRUE(item_->isSelected());
  EXPECT_EQ(activations_, 0);
  touches().touchEnded(0, Vec2(85, 95));
  EXPECT_FALSE(item_->isSelected());
  EXPECT_EQ(activations_, 1);
  EXPECT_EQ(sender_, item_);
}

TEST_F(WidgetMenuTest, MovingOffUnselectsAndOnlyAReleaseOnTheItemCounts) {
  touches().touchBegan(0, Vec2(100, 100));
  touches().touchMoved(0, Vec2(300, 300));
  EXPECT_FALSE(item_->isSelected());
  touches().touchEnded(0, Vec2(300, 300));
  EXPECT_EQ(activations_, 0);

  touches().touchBegan(0, Vec2(100, 100));
  touches().touchMoved(0, Vec2(300, 300));
  // Returning within the same touch selects the item again, and (110, 105) is still inside its
  // box, so this release counts.
  touches().touchMoved(0, Vec2(110, 105));
  EXPECT_TRUE(item_->isSelected());
  touches().touchEnded(0, Vec2(110, 105));
  EXPECT_EQ(activations_, 1);

  touches().touchBegan(0, Vec2(100, 100));
  touches().touchCancelled(0, Vec2(100, 100));
  EXPECT_FALSE(item_->isSelected());
  EXPECT_EQ(activations_, 1);
}

TEST_F(WidgetMenuTest, UnusableItemsLetTheTouchThroughToTheLayerBelow) {
  auto* below = CountingTouchLayer::create(0);
  // At priority 0 this layer comes after the menu, so it counts a touch only when the menu has not
  // claimed it.
  scene_->addChild(below, -1);
  struct Case {
    const char* what;
    std::function<void()> make, undo;
  };
  const Case cases[] = {
      {"disabled item", [&] { item_->setEnabled(false); }, [&] { item_->setEnabled(true); }},
      {"disabled menu", [&] { menu_->setEnabled(false); }, [&] { menu_->setEnabled(true); }},
      {"hidden item", [&] { item_->setVisible(false); }, [&] { item_->setVisible(true); }},
      {"hidden menu", [&] { menu_->setVisible(false); }, [&] { menu_->setVisible(true); }},
      {"outside", [] {}, [] {}},
  };
  for (const Case& c : cases) {
    below->began = 0;
    c.make();
    tap(std::string(c.what) == "outside" ? Vec2(300, 300) : Vec2(100, 100));
    EXPECT_EQ(below->began, 1) << c.what;
    EXPECT_EQ(activations_, 0) << c.what;
    // Each case has to be undone, or a later one could pass because of an earlier obstacle, and
    // the last tap needs a usable item.
    c.undo();
  }
  // A usable item swallows the touch.
  below->began = 0;
  tap(Vec2(100, 100));
  EXPECT_EQ(activations_, 1);
  EXPECT_EQ(below->began, 0);
}

TEST_F(WidgetMenuTest, PriorityDecidesAgainstASwallowingLayer) {
  auto* dialog = CountingTouchLayer::create(-129);  // a dialog above the menu's default priority
  scene_->addChild(dialog);
  tap(Vec2(100, 100));
  EXPECT_EQ(dialog->began, 1);
  EXPECT_EQ(activations_, 0);

  // Lower numbers are heard first: -130 comes before -129, so the menu swallows this tap and the
  // dialog's count stays at 1.
  menu_->setHandlerPriority(-130);  // the dialog's own menu, one step ahead
  tap(Vec2(100, 100));
  EXPECT_EQ(dialog->began, 1);
  EXPECT_EQ(activations_, 1);
}

TEST_F(WidgetMenuTest, ACallbackMayRemoveItsOwnMenu) {
  item_->setCallback([this](Ref*) {
    ++activations_;
    menu_->removeFromParent();
  });
  // With the pool's references gone, the removal inside the callback can destroy the menu while
  // its touch is still being handled. The second tap then checks that nothing is left listening at
  // that spot.
  AutoreleasePool::instance().clear();  // only the scene holds the menu now
  tap(Vec2(100, 100));
  EXPECT_EQ(activations_, 1);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  tap(Vec2(100, 100));
  EXPECT_EQ(activations_, 1);
}

}  // namespace
