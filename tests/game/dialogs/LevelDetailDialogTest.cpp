/*
 * Checks how the level detail dialog lays out a level's targets and what its close, play and share
 * buttons do. The dialog stands over an empty scene, not over a running level; which level it
 * describes comes from the current level record in the store. Laid out nodes are looked up by
 * their text among the children of the dialog's background, and pictures are only counted. Tests
 * that tap a button first let a second pass.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/OnClickListener.h"
#include "Classes/platform/WeChatDialog.h"
#include "engine/scene/Sprite.h"
#include "game/dialogs/DialogTestKit.h"

namespace dialogtest {
namespace {

using Store = MyCCUserDefault;

// Shows the dialog for a chosen level and finds what it placed on its background.
class LevelDetailDialogTest : public DialogSceneTest {
 protected:
  // The level is saved first because show takes no level number. Each call starts a new scene with
  // a new dialog, so node pointers from an earlier call must be looked up again.
  void showFor(int level, bool fromMap = false, OnClickListener* listener = nullptr) {
    Store::saveIntForStringKey(Store::kKeyCurrentLevel, level);
    parent = engine::Scene::create();
    director()->runWithScene(parent.get());
    frames(1);
    LevelDetailDialog::show(parent.get(), 1000, fromMap, listener);
    ASSERT_TRUE(LevelDetailDialog::sIsShowing);
  }
  // Looks at direct children only and wants the whole text, line break included, as in "Target
  // Score:\n500". Gives null when no label matches, so callers check before they use the node.
  engine::Node* child(const std::string& text) const {
    for (engine::Node* c : LevelDetailDialog::sInstance->mBg->getChildren()) {
      auto* label = dynamic_cast<engine::LabelTTF*>(c);
      if (label && label->getString() == text) return c;
    }
    return nullptr;
  }
  // Counts pictures only: a label that is also a sprite is left out. Each cast test adds 0 or 1.
  int sprites() const {
    int n = 0;
    for (engine::Node* c : LevelDetailDialog::sInstance->mBg->getChildren())
      n += dynamic_cast<engine::Sprite*>(c) && !dynamic_cast<engine::LabelTTF*>(c);
    return n;
  }
  engine::RefPtr<engine::Scene> parent;
};

// K is the number of target kinds the level asks for, and each K has its own arrangement. Heights
// are compared with y growing upwards, so the larger y is the higher node.
TEST_F(LevelDetailDialogTest, TargetsAreLaidOutForOneTwoAndThreeKinds) {
  // K = 1: the target label alone at 55 % of the box height.
  showFor(1);
  LevelDetailDialog* d = LevelDetailDialog::sInstance;
  const engine::Size box = d->mBg->boundingBox().size;
  engine::Node* target = child("Target Score:\n500");
  ASSERT_NE(target, nullptr);
  EXPECT_FLOAT_EQ(target->getPositionX(), box.width * 0.5f);
  EXPECT_FLOAT_EQ(target->getPositionY(), static_cast<float>(box.height * 0.55));
  EXPECT_EQ(sprites(), 0);
  EXPECT_EQ(d->mTitle->getString(), "Level 1");

  // K = 2 with ice: the target above, the ice text and picture below.
  showFor(2);
  engine::Node* ice = child(Texts::kClearAllIce.str());
  target = child("Target Score:\n800");
  ASSERT_NE(ice, nullptr);
  ASSERT_NE(target, nullptr);
  EXPECT_GT(target->getPositionY(), ice->getPositionY());
  EXPECT_EQ(sprites(), 1);

  // K = 2 with two gems only: one count "2" with the gem picture at 45 % of the width.
  showFor(4);
  engine::Node* count = child("2");
  ASSERT_NE(count, nullptr);
  EXPECT_FLOAT_EQ(count->getPositionX(),
                  static_cast<float>(LevelDetailDialog::sInstance->mBg->getContentSize().width * 0.45));
  EXPECT_NE(child(Texts::kCollect.str()), nullptr);
  EXPECT_EQ(sprites(), 1);

  // K = 3: ice text, its picture, collect and a row of three goods.
  showFor(3);
  ASSERT_NE(child(Texts::kClearAllIce.str()), nullptr);
  ASSERT_NE(child(Texts::kCollect.str()), nullptr);
  // The ice picture and the three goods: 1 + 3.
  EXPECT_EQ(sprites(), 4);
  // The ice text is the middle row, with the target score above it and the collect text below.
  const float iceY = child(Texts::kClearAllIce.str())->getPositionY();
  EXPECT_GT(child("Target Score:\n900")->getPositionY(), iceY);
  EXPECT_LT(child(Texts::kCollect.str())->getPositionY(), iceY);
}

// Notes whether the dialog still counted as showing at the moment it was told of the close, which
// a check made after the tap could not tell.
struct RecordingListener : OnClickListener {
  bool onClick(engine::Node*) override { return false; }
  void onDialogClose(engine::Node* node) override {
    ++closes;
    showingWhenTold = LevelDetailDialog::sIsShowing;
    (void)node;
  }
  int closes = 0;
  bool showingWhenTold = false;
};

// With fromMap set, closing must not open a second map, so mapsOpened stays 0. The listener hears
// while sIsShowing is still true, and the flag is cleared after that.
TEST_F(LevelDetailDialogTest, CloseOnTheMapTellsTheListenerFirstAndStaysThere) {
  RecordingListener listener;
  showFor(1, true, &listener);
  seconds(1);
  ASSERT_TRUE(press("close"));
  EXPECT_EQ(listener.closes, 1);
  EXPECT_TRUE(listener.showingWhenTold);
  EXPECT_FALSE(LevelDetailDialog::sIsShowing);
  EXPECT_EQ(mapsOpened, 0);
  EXPECT_FALSE(press("close"));  // the leaving dialog's menu is off: one map at most
  EXPECT_EQ(listener.closes, 1);
}

// The tap does activate the button, as press returns true, yet neither the scene nor the dialog
// changes. The two frames give a scene change time to show itself.
TEST_F(LevelDetailDialogTest, PlayOfALevelWithoutDefinitionDoesNothing) {
  showFor(77);
  seconds(1);
  // Kept only to compare addresses with the running scene after the tap.
  engine::Scene* before = director()->getRunningScene();
  ASSERT_TRUE(press("play"));
  frames(2);
  EXPECT_EQ(director()->getRunningScene(), before);
  EXPECT_TRUE(LevelDetailDialog::sIsShowing);  // the level stays closed, the dialog up
}

TEST_F(LevelDetailDialogTest, TheBestScoreAndTheWeChatShareButton) {
  // The record and the host's answer are both in place before the dialog is shown, so they are
  // there whenever it reads them. The middle value, 1234, is the score expected on the label.
  Store::saveLevelRecord(1, {2, 1234, 3});
  host(HostClasses::kAppUtils, "isCnUser", HostClasses::kBool,
       [](const std::vector<std::string>&) { return "true"; });
  showFor(1);
  EXPECT_EQ(LevelDetailDialog::sInstance->mShareScore->getString(), "1234");
  EXPECT_EQ(LevelDetailDialog::sInstance->mShareUser->getString(), "Me");
  EXPECT_EQ(LevelDetailDialog::sInstance->mShareScore->getColor(), LabelStyle::kHighlightColor);
  seconds(1);
  ASSERT_TRUE(press("share"));
  EXPECT_TRUE(WeChatDialog::sIsShowing);  // the WeChat user shares through the WeChat dialog
}

}  // namespace
}  // namespace dialogtest
