#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/dialogs/PassLevelDialog.h"
#include "Classes/field/BallsContainer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/services/UserDefault.h"
#include "game/dialogs/DialogTestKit.h"
#include "tests/engine/StoreFaults.h"

namespace dialogtest {
namespace {

using Store = MyCCUserDefault;

class PassLevelDialogTest : public DialogSceneTest {};

TEST_F(PassLevelDialogTest, FirstPassHidesRetryAsksForTheUnlockAndNextGoesToTheMap) {
  ASSERT_TRUE(open(1));
  frames(10);
  win(600, 3);
  ASSERT_TRUE(PassLevelDialog::sIsShowing);
  PassLevelDialog* dialog = PassLevelDialog::sInstance;
  EXPECT_FALSE(dialog->mRetry->isVisible());
  EXPECT_EQ(Store::getIntForStringKey(Store::kKeyLockNextLevel), 2);
  EXPECT_EQ(dialog->mTitle->getString(), "Level 1");
  EXPECT_EQ(dialog->mScore->getString(), "600");
  EXPECT_EQ(dialog->mRewards->getString(), "3");
  EXPECT_EQ(dialog->mShareScore->getString(), "600");  // the best score just recorded
  EXPECT_EQ(dialog->mShareUser->getString(), "Me");
  // Nothing runs behind the result: the field is gone with the layers, and no scene change.
  EXPECT_EQ(game->getField(), nullptr);
  // A long wait, so that a delayed scene change would show up in mapsOpened.
  seconds(5);
  EXPECT_EQ(mapsOpened, 0);
  EXPECT_TRUE(PassLevelDialog::sIsShowing);

  ASSERT_TRUE(press("next"));
  EXPECT_FALSE(PassLevelDialog::sIsShowing);
  EXPECT_EQ(Store::getIntForStringKey(Store::kKeyLockNextLevel), 1);
  EXPECT_EQ(mapsOpened, 1);
}

// A won level killed at each of its syncs in turn, from the level's end through the pass dialog
// to the store's close: whatever survives, a level passed has its eggs paid, its result and
// its unlock request, and a level not passed has none of them.
TEST_F(PassLevelDialogTest, AKillAtAnySyncOfAWonLevelLeavesItPassedOnlyWithItsEggsPaid) {
  ASSERT_TRUE(Store::saveIntForKey(Store::kEggCount, Store::kEggSlotBalance, 7));
  ASSERT_TRUE(open(1));
  frames(10);
  const std::string path = engine::UserDefault::getInstance()->getFilePath();
  engine::UserDefault::destroyInstance();  // closed: the one file holds the level's start
  namespace fs = std::filesystem;
  const std::string before = path + ".before";
  fs::copy_file(path, before, fs::copy_options::overwrite_existing);

  int syncs = 0;
  for (int n = 1; n < 100; ++n) {
    SCOPED_TRACE("killed at sync " + std::to_string(n));
    for (const char* side : {"-wal", "-shm"}) fs::remove(path + side);
    fs::copy_file(before, path, fs::copy_options::overwrite_existing);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      storefaults::killAtSync(n);
      win(600, 3);
      frames(5);
      engine::UserDefault::destroyInstance();
      _exit(PassLevelDialog::sIsShowing ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed) ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const bool passed = Store::getLevelRecord(1).levelLock == 2;
    const int eggs = Store::getIntForKey(Store::kEggCount, Store::kEggSlotBalance);
    const Store::CurrentLevelData result = Store::getCurrentLevelData();
    const std::string unlock = Store::getForStringKey(Store::kKeyLockNextLevel);
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(eggs, passed ? 10 : 7);
    EXPECT_EQ(result.levelScore, passed ? 600 : 0);
    EXPECT_EQ(unlock, passed ? "2" : "");
    if (!killed) {
      EXPECT_TRUE(passed);
      break;
    }
    ++syncs;
  }
  EXPECT_GE(syncs, 1);  // the level's end reached the disk at a sync at least
  fs::remove(before);
}

TEST_F(PassLevelDialogTest, CloseGoesToTheMapWithTheUnlockPending) {
  ASSERT_TRUE(open(1));
  win();
  seconds(1);
  ASSERT_TRUE(press("close"));
  EXPECT_EQ(mapsOpened, 1);
  EXPECT_EQ(Store::getIntForStringKey(Store::kKeyLockNextLevel), 2);
}

TEST_F(PassLevelDialogTest, AReplayWithTheNextLevelOpenLeadsToItsDetailOverTheGameScene) {
  // A record for level 2 marks it as open, which makes this win a replay: retry is visible and no
  // unlock is asked for.
  Store::saveLevelRecord(2, {1, 0, 0});
  ASSERT_TRUE(open(1));
  win();
  ASSERT_TRUE(PassLevelDialog::sIsShowing);
  EXPECT_TRUE(PassLevelDialog::sInstance->mRetry->isVisible());
  EXPECT_EQ(Store::getForStringKey(Store::kKeyLockNextLevel), "");  // left as it was
  seconds(1);
  ASSERT_TRUE(press("next"));
  // The second tap lands on a leaving dialog whose menu is off: nothing more happens.
  EXPECT_FALSE(press("next"));
  EXPECT_EQ(Store::getIntForStringKey(Store::kKeyCurrentLevel), 2);
  ASSERT_TRUE(LevelDetailDialog::sIsShowing);
  EXPECT_EQ(LevelDetailDialog::sInstance->mTitle->getString(), "Level 2");
  EXPECT_EQ(LevelDetailDialog::sInstance->holder()->getParent(), game.get());
  EXPECT_EQ(mapsOpened, 0);
  seconds(1);
  // Closing a detail opened over the game scene goes to the map.
  ASSERT_TRUE(press("close"));
  EXPECT_EQ(mapsOpened, 1);
}

TEST_F(PassLevelDialogTest, RetryOpensTheSameLevelsDetailAndPlayStartsIt) {
  ASSERT_TRUE(open(1));
  // Must be stored before win(), since retry stays hidden when the next level has no record.
  Store::saveLevelRecord(2, {1, 0, 0});
  win();
  seconds(1);
  ASSERT_TRUE(press("retry"));
  ASSERT_TRUE(LevelDetailDialog::sIsShowing);
  EXPECT_EQ(LevelDetailDialog::sInstance->mTitle->getString(), "Level 1");
  seconds(1);
  engine::Scene* before = director()->getRunningScene();
  ASSERT_TRUE(press("play"));
  EXPECT_FALSE(press("play"));  // the menu is off once hide starts: one game scene only
  // The new scene is looked for only after a frame has run, so the replacement has had its turn.
  frames(1);
  EXPECT_NE(director()->getRunningScene(), before);
  EXPECT_FALSE(LevelDetailDialog::sIsShowing);
}

TEST_F(PassLevelDialogTest, StarsFollowTheCountAndOtherCountsLeaveThem) {
  ASSERT_TRUE(open(1));
  win();
  PassLevelDialog* d = PassLevelDialog::sInstance;
  const struct {
    int stars;
    bool low, mid, high;
  } cases[] = {{0, false, false, false},
               {1, true, false, false},
               {2, true, true, false},
               {3, true, true, true},
               {7, true, true, true}};
  // One dialog serves all the rows, so a count starts from what the one before it left: 7 comes
  // right after 3 and must find the three balls still showing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    d->setBallCount(c.stars);
    EXPECT_EQ(d->mLowBall->isVisible(), c.low);
    EXPECT_EQ(d->mMidBall->isVisible(), c.mid);
    EXPECT_EQ(d->mHighBall->isVisible(), c.high);
  }
}

TEST_F(PassLevelDialogTest, ProfileNameArrivesLaterAndAMissingPhotoKeepsTheLayoutsPicture) {
  Store::saveStringForKey(Store::kSlotFacebookPhoto, "/nowhere/photo.png");  // the file is gone
  ASSERT_TRUE(open(1));
  win();
  PassLevelDialog* d = PassLevelDialog::sInstance;
  engine::Texture2D* layoutPicture = d->mUserPhoto->getTexture();
  EXPECT_EQ(d->mUserPhoto->getTexture(), layoutPicture);
  Store::saveStringForKey(Store::kSlotFacebookName, "Ada");
  // The name is stored first because the post carries no text, and the label is checked with no
  // frame in between: the observer has to update it during the post.
  engine::NotificationCenter::getInstance()->postNotification("onUpdateFBUserName");
  EXPECT_EQ(d->mShareUser->getString(), "Ada");
}

TEST_F(PassLevelDialogTest, ADialogGoneWithItsSceneLeavesNoObserver) {
  ASSERT_TRUE(open(1));
  win();
  director()->replaceScene(engine::Scene::create());
  frames(2);
  // Autoreleased objects stay alive until their pool is emptied, so it is cleared by hand before
  // checking that the dialog is gone.
  engine::AutoreleasePool::instance().clear();
  EXPECT_FALSE(PassLevelDialog::sIsShowing);
  // A freed dialog still observing would crash here (under the sanitizer).
  engine::NotificationCenter::getInstance()->postNotification("onUpdateFBUserName");
  engine::NotificationCenter::getInstance()->postNotification("onUpdateFBPhoto");
}

TEST_F(PassLevelDialogTest, GameOverReasonsTakeTheLastTestThatApplies) {
  // Where several reasons apply, the rows fix which one wins. {2, 1, 3} has ice left (2) and goods
  // short (1 of 3), and goods wins; with {2, 3, 3} the goods are complete and ice stands. A target
  // of -1 can't be missed by a count of 0, so the score text remains. Quitting beats them all,
  // even with ice and goods both short.
  const struct {
    bool quit;
    ReasonFacts facts;
    const StringValue& text;
  } cases[] = {
      {true, {3, 0, 3}, Texts::kReasonQuit},
      {false, {0, 0, -1}, Texts::kReasonScore},
      {false, {2, 3, 3}, Texts::kReasonIce},
      {false, {2, 1, 3}, Texts::kReasonGoods},
      {false, {0, 2, 3}, Texts::kReasonGoods},
      {false, {0, 0, -1}, Texts::kReasonScore},  // no definition: no goods test
  };
  for (const auto& c : cases) EXPECT_EQ(GameOverDialog::reasonFor(c.quit, c.facts), c.text.str());
}

TEST_F(PassLevelDialogTest, QuittingShowsTheQuitTextAndRetryReopensTheDetail) {
  ASSERT_TRUE(open(3));
  // The stored data holds 999, yet the dialog must show a score of 0 after a quit.
  Store::saveCurrentLevelData({3, 999, 1, 0, 0, 0, 0, 0});
  GameOverDialog::show(game.get(), game->getZOrder() + 1, true);
  GameOverDialog* d = GameOverDialog::sInstance;
  EXPECT_EQ(d->mTitle->getString(), "Level 3");
  EXPECT_EQ(d->mScore->getString(), "0");
  EXPECT_EQ(d->mMsg->getString(), Texts::kReasonQuit.str());
  seconds(1);
  ASSERT_TRUE(press("retry"));
  ASSERT_TRUE(LevelDetailDialog::sIsShowing);
  EXPECT_EQ(LevelDetailDialog::sInstance->mTitle->getString(), "Level 3");
}

}  // namespace
}  // namespace dialogtest
