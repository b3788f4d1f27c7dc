#include <gtest/gtest.h>

#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/dialogs/UsePropDialog.h"
#include "Classes/field/BallsContainer.h"
#include "game/dialogs/DialogTestKit.h"

namespace dialogtest {
namespace {

using Store = MyCCUserDefault;

class UsePropDialogTest : public DialogSceneTest {
 protected:
  void armFinger() {
    Store::saveIntForKey(Store::kPropInfo, kPropMagicFinger, 2);
    ASSERT_TRUE(open(1));
    frames(150);
    game->onUseMagicFinger();
    ASSERT_TRUE(UsePropDialog::sIsShowing);
    ASSERT_EQ(game->getField()->getUsePropType(), kPropMagicFinger);
    seconds(0.5);  // the strip has slid up
  }
};

TEST_F(UsePropDialogTest, TheStripTakesTouchesUpTo130AndATapThereCancels) {
  armFinger();
  UsePropDialog* strip = UsePropDialog::sInstance;
  const engine::Vec2 at131 = strip->convertToWorldSpace(engine::Vec2(320, 131));
  tapAt(at131);  // reaches the field: the prop stays armed
  EXPECT_TRUE(UsePropDialog::sIsShowing);
  EXPECT_EQ(game->getField()->getUsePropType(), kPropMagicFinger);
  tapAt(strip->convertToWorldSpace(engine::Vec2(320, 130)));
  EXPECT_FALSE(UsePropDialog::sIsShowing);
  EXPECT_EQ(game->getField()->getUsePropType(), kPropNone);
  EXPECT_EQ(Store::getIntForKey(Store::kPropInfo, kPropMagicFinger), 2);  // nothing spent
}

TEST_F(UsePropDialogTest, TheStripIsCentredOnAWiderScreenAndItsTextWraps) {
  armFinger();
  UsePropDialog* strip = UsePropDialog::sInstance;
  const float visible = director()->getVisibleSize().width;
  EXPECT_FLOAT_EQ(strip->getPositionX(), visible / 2 - 320);
  engine::LabelTTF* text = nullptr;
  for (engine::Node* child : strip->mUsePropBg->getChildren())
    if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) text = label;
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), Texts::kUseDescMagicFinger.str());
  EXPECT_LE(text->getContentSize().height, 120.5f);
  EXPECT_LE(text->getPositionX() + text->getContentSize().width, strip->mUsePropBg->getContentSize().width);
}

TEST_F(UsePropDialogTest, QuittingWithAPropArmedTakesTheStripAwayBeforeTheGameOver) {
  Store::saveIntForKey(Store::kPropInfo, kPropMoreChains, 1);
  armFinger();
  game->playOn();  // five more moves: the level counts as begun, so quitting ends it
  game->onBack();  // the settings panel's quit
  EXPECT_FALSE(UsePropDialog::sIsShowing);
  ASSERT_TRUE(GameOverDialog::sIsShowing);
  EXPECT_TRUE(GameOverDialog::mQuitByUser);
  frames(40);
  // Nothing of the strip is left over the game over dialog, and nothing claims its 130 points.
  EXPECT_EQ(button("retry") != nullptr, true);
}

TEST_F(UsePropDialogTest, AStripLeftWhenTheSceneIsReplacedGivesBackItsReferenceAndListener) {
  armFinger();
  director()->replaceScene(engine::Scene::create());
  frames(2);
  game = nullptr;
  engine::AutoreleasePool::instance().clear();
  EXPECT_FALSE(UsePropDialog::sIsShowing);
  UsePropDialog::hide();  // nothing up: nothing to tell a freed scene
}

}  // namespace
}  // namespace dialogtest
