/*
 * Loses levels by running out of chains and checks the dialog that follows: its target rows, how
 * it limits presses, and its two ways out. A test opens a level and loses it with chosen counts,
 * then reads the dialog through its static instance. Play on either spends a stored prop and
 * resumes the paused field, or opens the buy dialog on top when there is none. Ending the game
 * tears the field down and leads to the game over dialog, whose close opens the map. Waits between
 * presses matter, because the dialog ignores presses that come too soon.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/dialogs/OutOfChainsDialog.h"
#include "Classes/field/BallsContainer.h"
#include "engine/scene/Sprite.h"
#include "game/dialogs/DialogTestKit.h"

namespace dialogtest {
namespace {

using Store = MyCCUserDefault;

class OutOfChainsDialogTest : public DialogSceneTest {
 protected:
  // The rows' labels in mDetailsBg with their positions.
  struct Row {
    std::string text;
    engine::Vec2 at;
  };
  // Reads through sInstance unchecked, so call it only while the dialog is up.
  std::vector<Row> rows() const {
    std::vector<Row> out;
    for (engine::Node* child : OutOfChainsDialog::sInstance->mDetailsBg->getChildren()) {
      if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
        out.push_back({label->getString(), label->getPosition()});
    }
    return out;
  }
  int sprites() const {
    int n = 0;
    for (engine::Node* child : OutOfChainsDialog::sInstance->mDetailsBg->getChildren())
      n += dynamic_cast<engine::Sprite*>(child) &&
           !dynamic_cast<engine::LabelTTF*>(child);  // labels are sprites
    return n;
  }
};

TEST_F(OutOfChainsDialogTest, RowsFollowTheLevelsTargets) {
  struct Case {
    int level, score, iceLeft, mascots, gems, plants;
    std::vector<std::string> texts;
    int icons;
    float scoreDy;  // the score row's height above the box's middle
  };
  // The ice row shows what was cleared, not what is left: level 2 asks for 5, and 3 left gives
  // 2/5. The other counts appear as passed in, so one gem on level 4 gives 1/2.
  const Case cases[] = {
      {1, 120, 0, 0, 0, 0, {"Score: 120/500"}, 0, 0},
      {2, 300, 3, 0, 0, 0, {"Score: 300/800", ": 2/5"}, 1, 25},
      {3, 400, 1, 1, 0, 1, {"Score: 400/900", ": 1/2", ": 1/1", ": 0/1", ": 1/1"}, 4, 30},
      {4, 50, 0, 0, 1, 0, {"Score: 50/700", ": 1/2"}, 1, 25},  // only the gem kind is asked for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(open(c.level));
    lose(c.score, c.iceLeft, c.mascots, c.gems, c.plants);
    ASSERT_TRUE(OutOfChainsDialog::sIsShowing);
    const std::vector<Row> found = rows();
    // The count rules out extra rows; the loop below then looks the texts up without caring about
    // their order.
    ASSERT_EQ(found.size(), c.texts.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      const auto it =
          std::find_if(found.begin(), found.end(), [&](const Row& r) { return r.text == c.texts[i]; });
      EXPECT_NE(it, found.end()) << c.texts[i];
    }
    const float middle = OutOfChainsDialog::sInstance->mDetailsBg->boundingBox().size.height * 0.5f;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    const auto score =
        std::find_if(found.begin(), found.end(), [](const Row& r) { return r.text.rfind("Score", 0) == 0; });
    ASSERT_NE(score, found.end());
    EXPECT_FLOAT_EQ(score->at.y, middle + c.scoreDy);
    EXPECT_EQ(sprites(), c.icons);
    OutOfChainsDialog::hide();
    frames(60);
  }
}

TEST_F(OutOfChainsDialogTest, PressesWithin600MsOfTheLoadingOrOfEachOtherDoNotCount) {
  // Two are stored so that one is left after the press that counts.
  Store::saveIntForKey(Store::kPropInfo, kPropMoreChains, 2);
  ASSERT_TRUE(open(1));
  frames(10);
  lose();
  EXPECT_TRUE(game->getField()->isPaused());  // nothing runs behind the dialog
  seconds(0.5);
  ASSERT_TRUE(press("playOn"));  // 0.5 s after loading: does not count
  EXPECT_TRUE(OutOfChainsDialog::sIsShowing);
  // This brings the time since loading to 0.8 s, past the limit, so only the ignored press can
  // block the next one: a press that does not count still restarts the wait.
  seconds(0.3);
  ASSERT_TRUE(press("playOn"));  // 0.3 s after the last press: does not count either
  EXPECT_TRUE(OutOfChainsDialog::sIsShowing);
  EXPECT_EQ(Store::getIntForKey(Store::kPropInfo, kPropMoreChains), 2);
  seconds(0.7);
  const int chains = game->getField()->getChainsLeft();
  ASSERT_TRUE(press("playOn"));  // counts: one More Chains spent, the level goes on
  EXPECT_FALSE(OutOfChainsDialog::sIsShowing);
  EXPECT_EQ(Store::getIntForKey(Store::kPropInfo, kPropMoreChains), 1);
  EXPECT_EQ(game->getField()->getChainsLeft(), chains + 5);
  EXPECT_FALSE(game->getField()->isPaused());
}

TEST_F(OutOfChainsDialogTest, PlayOnWithoutAPropOpensOneBuyDialog) {
  ASSERT_TRUE(open(1));
  lose();
  seconds(1);
  ASSERT_TRUE(press("playOn"));
  ASSERT_TRUE(BuyDialog::sIsShowing);
  EXPECT_EQ(BuyDialog::mPropType, kPropMoreChains);
  BuyDialog* first = BuyDialog::sInstance;
  EXPECT_TRUE(OutOfChainsDialog::sIsShowing);  // it stays under the buy dialog
  // The buy dialog takes the touch: play on below it is not pressed again.
  seconds(1);
  // Called directly, past the menu and more than 600 ms after the last press, so playOn itself has
  // to leave the open buy dialog alone.
  OutOfChainsDialog::sInstance->playOn(nullptr);
  EXPECT_EQ(BuyDialog::sInstance, first);
}

TEST_F(OutOfChainsDialogTest, EndGameLeadsToTheGameOverDialogWithATargetReason) {
  ASSERT_TRUE(open(2));
  // Score (300 of 800) and ice are both short here, and the reason shown must be the ice.
  lose(300, 2);
  seconds(1);
  ASSERT_TRUE(press("endGame"));
  EXPECT_FALSE(OutOfChainsDialog::sIsShowing);
  ASSERT_TRUE(GameOverDialog::sIsShowing);
  EXPECT_FALSE(GameOverDialog::mQuitByUser);
  EXPECT_EQ(GameOverDialog::sInstance->mMsg->getString(), Texts::kReasonIce.str());
  EXPECT_EQ(GameOverDialog::sInstance->mScore->getString(), "300");
  EXPECT_EQ(game->getField(), nullptr);  // the play layers are gone
  seconds(1);
  ASSERT_TRUE(press("close"));
  EXPECT_EQ(mapsOpened, 1);
}

}  // namespace
}  // namespace dialogtest
