// The WeChat choice panel: it shares without closing, a tap above it closes it and presses
// nothing beneath, and it forgets itself when hidden or taken away with its scene.
#include <gtest/gtest.h>

#include "Classes/platform/WXWrapperNS.h"
#include "Classes/platform/WeChatDialog.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/MessageBox.h"
#include "game/platform/PlatformSceneKit.h"

namespace platformtest {
namespace {

// Counts the touches that reach it, at the priority of the game scene's settings button.
class Beneath : public engine::Layer {
 public:
  static Beneath* create() {
    auto* layer = new Beneath();
    layer->init();
    layer->autorelease();
    layer->setTouchPriority(-130);
    layer->setTouchEnabled(true);
    return layer;
  }
  bool onTouchBegan(engine::Touch*) override {
    ++touches;
    return true;
  }
  int touches = 0;
};

class WeChatDialogTest : public PlatformSceneTest {
 protected:
  void tap(float x, float y) {
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(0, engine::Vec2(x, y));
    touches->touchEnded(0, engine::Vec2(x, y));
  }
};

TEST_F(WeChatDialogTest, ATapAboveThePanelClosesItAndGoesNoFurther) {
  if (!GameTestSupport::hasBakedFile("ui/ccb/wechatdialog.ccbi")) GTEST_SKIP() << "no layout";
  ASSERT_TRUE(open(1));
  Beneath* beneath = Beneath::create();
  game->addChild(beneath, 50);
  WeChatDialog::show(game.get(), 102);
  ASSERT_TRUE(WeChatDialog::sIsShowing);
  frames(30);  // slid in
  tap(320, 600);
  EXPECT_FALSE(WeChatDialog::sIsShowing);
  EXPECT_EQ(WeChatDialog::sInstance, nullptr);
  EXPECT_EQ(beneath->touches, 0);
  frames(30);  // slid out and removed
  tap(320, 600);
  EXPECT_EQ(beneath->touches, 1);
}

TEST_F(WeChatDialogTest, SharingLeavesThePanelOpenAndPaysOnce) {
  if (!GameTestSupport::hasBakedFile("ui/ccb/wechatdialog.ccbi")) GTEST_SKIP() << "no layout";
  ASSERT_TRUE(open(1));
  WeChatDialog::show(game.get(), 102);
  frames(30);
  tap(170, 58);  // to a friend
  EXPECT_TRUE(WeChatDialog::sIsShowing);
  EXPECT_TRUE(WXWrapperNS::isSharePending());
  frames(1);
  EXPECT_EQ(eggs(), 5);
  // The reward's message box takes every touch until its OK (centred, 105 below the middle).
  ASSERT_EQ(engine::MessageBox::openCount(), 1);
  tap(320, 480 - 105);
  EXPECT_EQ(engine::MessageBox::openCount(), 0);
  tap(430, 58);  // to the timeline
  frames(1);
  EXPECT_EQ(eggs(), 10);
  engine::MessageBox::clearShown();
  EXPECT_EQ(host::DesktopHost::instance().shares().written().size(), 2u);
  tap(320, 480 - 105);
  tap(606, 122);  // close
  EXPECT_FALSE(WeChatDialog::sIsShowing);
}

TEST_F(WeChatDialogTest, ThePanelForgetsItselfWithItsScene) {
  if (!GameTestSupport::hasBakedFile("ui/ccb/wechatdialog.ccbi")) GTEST_SKIP() << "no layout";
  ASSERT_TRUE(open(1));
  WeChatDialog::show(game.get(), 102);
  WeChatDialog::show(game.get(), 102);  // a second show replaces the first
  ASSERT_TRUE(WeChatDialog::sIsShowing);
  director()->replaceScene(engine::Scene::create());
  frames(1);
  game = nullptr;
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(WeChatDialog::sInstance, nullptr);
  EXPECT_FALSE(WeChatDialog::sIsShowing);
  WeChatDialog::hide();
}

}  // namespace
}  // namespace platformtest
