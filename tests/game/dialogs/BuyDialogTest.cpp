#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/OutOfChainsDialog.h"
#include "Classes/dialogs/PropPurchase.h"
#include "Classes/field/BallsContainer.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/NativeEntryPoints.h"
#include "engine/services/UserDefault.h"
#include "game/dialogs/DialogTestKit.h"
#include "host/DesktopHost.h"

namespace dialogtest {
namespace {

using Store = MyCCUserDefault;

// The spendable balance, read afresh from the store on each call. It is the record the tests fill
// through slot 1 of kEggCount; slot 2 is a separate record for offer wall points.
int eggs() {
  return Store::getIntForKey(Store::kEggCount, Store::kEggSlotBalance);
}

// Opens a level with the buy dialog over it and records the notifications a purchase posts, in
// order.
class BuyDialogTest : public DialogSceneTest {
 protected:
  // An ASSERT that fails in here leaves only this helper, not the test that called it. Eggs that
  // the dialog is to display must be saved before the call.
  void openBuy(int type) {
    ASSERT_TRUE(open(1));
    frames(150);  // past "Go!"
    BuyDialog::show(game.get(), GameScene::kZPropDialogs, type);
    ASSERT_TRUE(BuyDialog::sIsShowing);
    seconds(0.5);
  }
  std::vector<std::string> posted;
  // Called after openBuy, so that posted holds only what the purchase itself sends. The callbacks
  // capture the fixture, which is why TearDown has to remove them.
  void listen() {
    for (const char* name : {"updatePropUseData", "updateShopEggCount"}) {
      engine::NotificationCenter::getInstance()->addObserver(
          this, [this, name](engine::Ref*) { posted.push_back(name); }, name);
    }
  }
  // The observers go first, while the fixture they point to is still alive; closing the scene
  // afterwards can no longer add to posted.
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    DialogSceneTest::TearDown();
  }
};

// The price boundary from both sides, in one dialog that stays open after the refusal: 19 eggs
// stay 19, then 20 become 0.
TEST_F(BuyDialogTest, TwentyEggsBuyOnePropNineteenBuyNothing) {
  Store::saveIntForKey(Store::kEggCount, 1, 19);
  openBuy(kPropMagicBrush);
  listen();
  EXPECT_EQ(BuyDialog::sInstance->mYourCount->getString(), "19");
  EXPECT_EQ(BuyDialog::sInstance->mTitle->getString(), Texts::kPropTitleMagicBrush.str());
  ASSERT_TRUE(press("buy"));
  EXPECT_TRUE(BuyDialog::sIsShowing);
  EXPECT_EQ(eggs(), 19);
  EXPECT_TRUE(engine::MessageBox::shown().empty());
  EXPECT_TRUE(posted.empty());

  // The dialog was opened with 19 eggs and still buys now, so the purchase goes by the stored
  // balance at the time of the tap, not by the one read on opening.
  Store::saveIntForKey(Store::kEggCount, 1, 20);
  Store::saveIntForKey(Store::kPropInfo, kPropMagicBrush, -3);  // a negative count becomes 1
  ASSERT_TRUE(press("buy"));
  EXPECT_EQ(eggs(), 0);
  EXPECT_EQ(Store::getIntForKey(Store::kPropInfo, kPropMagicBrush), 1);
  ASSERT_EQ(engine::MessageBox::open().size(), 1u);
  EXPECT_EQ(engine::MessageBox::open()[0].title, Texts::kCongratulations.str());
  EXPECT_EQ(engine::MessageBox::open()[0].message, Texts::kBoughtMagicBrush.str());
  // The prop bar hears first, then the store; hide posts the store's once more.
  EXPECT_EQ(posted,
            (std::vector<std::string>{"updatePropUseData", "updateShopEggCount", "updateShopEggCount"}));
  EXPECT_EQ(game->getPropBar()->getMagicBrushCount()->getString(), "1");
  EXPECT_FALSE(BuyDialog::sIsShowing);
  EXPECT_EQ(BuyDialog::mPropType, 0);
}

// Two direct calls stand in for a double tap. Only the first may charge: 100 - 20 = 80, where a
// second charge would leave 60.
TEST_F(BuyDialogTest, ASecondTapDuringTheExitBuysNothing) {
  Store::saveIntForKey(Store::kEggCount, 1, 100);
  openBuy(kPropFireDragon);
  BuyDialog* dialog = BuyDialog::sInstance;
  // Holds a reference, so that the second call has a live object even if the first one takes the
  // dialog off the scene.
  engine::RefPtr<BuyDialog> keep(dialog);
  dialog->buy(nullptr);
  dialog->buy(nullptr);  // the leaving dialog, type already cleared
  EXPECT_EQ(eggs(), 80);
  EXPECT_EQ(Store::getIntForKey(Store::kPropInfo, kPropFireDragon), 1);
  // Record 0 would be the trace of a purchase made with the cleared type, since closing sets
  // mPropType to 0. It must still be empty.
  EXPECT_EQ(Store::getDataForKey(Store::kPropInfo, 0), "");
  bool spent = false;
  EXPECT_EQ(PropPurchase::buy(0, spent), PropPurchase::Result::BadType);
  EXPECT_EQ(PropPurchase::buy(5, spent), PropPurchase::Result::BadType);
  EXPECT_EQ(eggs(), 80);
}

// A purchase writes two records, eggs and prop count, and must keep both or neither. A failure on
// the second one has to undo the first.
TEST_F(BuyDialogTest, AFailedWriteChangesNothingShowsNothingAndKeepsTheDialog) {
  Store::saveIntForKey(Store::kEggCount, 1, 40);
  Store::saveIntForKey(Store::kPropInfo, kPropMoreChains, 2);
  openBuy(kPropMoreChains);
  listen();
  // The prop's record cannot be written (the disk refuses it), after the eggs were.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(engine::UserDefault::getInstance()->getFilePath().c_str(), &db), SQLITE_OK);
  // Keys are stored in Base64, so the trigger must compare with the encoded form. That alphabet
  // has no quote character, so the key can stand inside the SQL quotes as it is.
  const std::string key = saveData(Store::logicalKey(Store::kPropInfo, kPropMoreChains));
  // The trigger belongs to the database file, so it also stops writes from the store's own
  // connection. It fires on updates only, which is why the count of 2 is saved beforehand.
  const std::string trigger = "CREATE TRIGGER refuse BEFORE UPDATE ON data WHEN NEW.key = '" + key +
                              "' BEGIN SELECT RAISE(ABORT, 'disk full'); END";
  ASSERT_EQ(sqlite3_exec(db, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_TRUE(press("buy"));
  // 40 rather than 20: the egg write did not outlast the refused prop write.
  EXPECT_EQ(eggs(), 40);
  EXPECT_EQ(Store::getIntForKey(Store::kPropInfo, kPropMoreChains), 2);
  EXPECT_TRUE(engine::MessageBox::shown().empty());
  EXPECT_TRUE(posted.empty());
  EXPECT_TRUE(BuyDialog::sIsShowing);
  sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Offer-wall points and buys through the real desktop host and its ledger, every report
// delivered: each buy takes 20 eggs, a recorded balance of exactly 20 is spent, points earned
// between two reports are credited once, and the record ends equal to the ledger's balance.
TEST_F(BuyDialogTest, OfferWallPointsBuyThroughTheDesktopHost) {
  registerNativeEntryPoints();
  host::DesktopHost& desk = host::DesktopHost::instance();
  desk.install(host::HostSettings{});
  struct Uninstall {
    ~Uninstall() {
      host::DesktopHost::instance().uninstall();
      engine::HostBridge::unregisterNativeMethods();
    }
  } uninstall;
  auto recorded = [] { return Store::getIntForKey(Store::kEggCount, Store::kEggSlotOfferWall); };
  std::string reported;
  host(HostClasses::kAnalyticsKit, "buy", HostClasses::kItemFlow,
       [&reported](const std::vector<std::string>& args) {
         reported = args.at(0);
         return std::string();
       });
  Store::saveIntForKey(Store::kEggCount, Store::kEggSlotBalance, 5);
  ASSERT_TRUE(open(1));
  frames(150);
  ASSERT_TRUE(desk.earnOffer(3));  // 40 points
  frames(1);
  ASSERT_EQ(eggs(), 45);
  ASSERT_EQ(recorded(), 40);

  auto buyMagicFinger = [&] {
    engine::MessageBox::clearShown();
    BuyDialog::show(game.get(), GameScene::kZPropDialogs, kPropMagicFinger);
    seconds(0.5);
    ASSERT_TRUE(press("buy"));
    seconds(0.5);  // every report the host queued is delivered
  };
  buyMagicFinger();
  EXPECT_EQ(eggs(), 25);
  EXPECT_EQ(reported, MyAnalytics::itemName(kPropMagicFinger));
  EXPECT_EQ(desk.ledger().balance(), 20);
  EXPECT_EQ(recorded(), 20);

  ASSERT_TRUE(desk.ledger().earn(1));  // 10 more points, not reported before the next buy
  buyMagicFinger();                    // a recorded 20 is enough to spend
  EXPECT_EQ(eggs(), 25 - 20 + 10);
  EXPECT_EQ(desk.ledger().balance(), 10);
  EXPECT_EQ(recorded(), 10);
  EXPECT_EQ(Store::getIntForKey(Store::kPropInfo, kPropMagicFinger), 2);
}

// Both ends of the range: INT_MAX + 5 would overflow an int and stays at INT_MAX, while 5 - 20
// would be -15 and becomes 0.
TEST_F(BuyDialogTest, EggsAndCountsSaturate) {
  EXPECT_EQ(PropPurchase::eggsAfter(INT_MAX, 5), INT_MAX);
  EXPECT_EQ(PropPurchase::eggsAfter(5, -20), 0);
  EXPECT_EQ(PropPurchase::countAfterOneMore(INT_MAX), INT_MAX);
  EXPECT_EQ(PropPurchase::countAfterOneMore(0), 1);
  EXPECT_EQ(PropPurchase::countAfterOneMore(4), 5);
}

// A timed level's clock stands still while a prop button's buy dialog is up and while its
// "bought" message waits for OK, as under the video offer; then the seconds run out as usual
// and play on opens a live buy dialog for More Chains.
TEST_F(BuyDialogTest, ATimedLevelsClockWaitsForTheBuyDialogAndItsMessage) {
  Store::saveIntForKey(Store::kEggCount, Store::kEggSlotBalance, 25);
  ASSERT_TRUE(open(5));
  frames(150);
  const int secondsLeft = game->getField()->getTimesLeft();
  ASSERT_GT(secondsLeft, 0);
  game->onUseMagicFinger();  // none owned, 25 eggs: the buy dialog
  ASSERT_TRUE(BuyDialog::sIsShowing);
  seconds(6);
  EXPECT_EQ(game->getField()->getTimesLeft(), secondsLeft);
  ASSERT_TRUE(press("buy"));
  ASSERT_EQ(engine::MessageBox::open().size(), 1u);
  seconds(6);
  EXPECT_EQ(game->getField()->getTimesLeft(), secondsLeft);
  engine::MessageBox::closeAll();
  seconds(6);  // the seconds run out
  EXPECT_FALSE(BuyDialog::sIsShowing);
  ASSERT_TRUE(OutOfChainsDialog::sIsShowing);
  seconds(1);
  ASSERT_TRUE(press("playOn"));
  ASSERT_TRUE(BuyDialog::sIsShowing);
  EXPECT_EQ(BuyDialog::mPropType, kPropMoreChains);
  seconds(1);
  EXPECT_TRUE(press("close"));
  EXPECT_FALSE(BuyDialog::sIsShowing);
}

}  // namespace
}  // namespace dialogtest
