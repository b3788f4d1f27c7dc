#include <gtest/gtest.h>

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/Store.h"
#include "Classes/panel/OnMenuCheckedListener.h"
#include "Classes/platform/AdsVideoButton.h"
#include "Classes/platform/NativeEntryPoints.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "game/dialogs/DialogTestKit.h"
#include "host/DemoVideoOverlay.h"
#include "host/DesktopHost.h"

namespace dialogtest {
namespace {

using Store_ = MyCCUserDefault;

struct MapListener : OnMenuCheckedListener {
  void onSetMusic() override {}
  void onSetSounds() override {}
  void onOpenHelp() override {}
  void onBack() override {}
  void onHide() override { ++hides; }
  int hides = 0;
};

class StoreTest : public DialogSceneTest {
 protected:
  void openStore() {
    parent = engine::Scene::create();
    director()->runWithScene(parent.get());
    frames(1);
    host(HostClasses::kAnalyticsKit, "event", HostClasses::kStringVoid,
         [this](const std::vector<std::string>& a) {
           events.push_back(a.at(0));
           return std::string();
         });
    host(HostClasses::kAppWallManager, "getTapPoints", HostClasses::kVoid,
         [this](const std::vector<std::string>&) {
           ++pointsAsked;
           return std::string();
         });
    Store::show(parent.get(), 101, &listener);
    ASSERT_TRUE(Store::sIsShowing);
    seconds(2);  // the elastic drop has settled
  }
  int eggs() const { return Store_::getIntForKey(Store_::kEggCount, 1); }

  engine::RefPtr<engine::Scene> parent;
  MapListener listener;
  std::vector<std::string> events;
  int pointsAsked = 0;
};

TEST_F(StoreTest, TwoBuysInARowAndTheTotalFollows) {
  Store_::saveIntForKey(Store_::kEggCount, 1, 45);
  openStore();
  EXPECT_EQ(events.size(), 1u);  // the store opened, reported once
  EXPECT_EQ(pointsAsked, 1);     // the offer wall asked for the points
  EXPECT_EQ(Store::sInstance->mTotalEgg->getString(), "45");
  ASSERT_TRUE(press("fireDragon"));
  ASSERT_TRUE(BuyDialog::sIsShowing);
  EXPECT_TRUE(Store::sInstance->isBusy());
  seconds(1);
  ASSERT_TRUE(press("buy"));
  EXPECT_FALSE(BuyDialog::sIsShowing);
  EXPECT_EQ(Store::sInstance->mTotalEgg->getString(), "25");
  EXPECT_FALSE(Store::sInstance->isBusy());  // its buttons work again
  engine::MessageBox::clearShown();          // the player read the message
  seconds(1);                                // and the buy dialog has slid away
  ASSERT_TRUE(press("chains"));
  seconds(1);
  ASSERT_TRUE(press("buy"));
  EXPECT_EQ(eggs(), 5);
  EXPECT_EQ(Store_::getIntForKey(Store_::kPropInfo, kPropFireDragon), 1);
  EXPECT_EQ(Store_::getIntForKey(Store_::kPropInfo, kPropMoreChains), 1);
  EXPECT_EQ(Store::sInstance->mTotalEgg->getString(), "5");
}

TEST_F(StoreTest, ATapOutsideClosesItUnlessABuyDialogIsUp) {
  Store_::saveIntForKey(Store_::kEggCount, 1, 10);
  openStore();
  ASSERT_TRUE(press("magicBrush"));
  seconds(1);
  tapAt(engine::Vec2(320, 20));  // below the buy dialog's panel: it takes the touch
  EXPECT_TRUE(Store::sIsShowing);
  EXPECT_EQ(listener.hides, 0);
  ASSERT_TRUE(press("close"));  // the buy dialog's close refreshes the store
  seconds(1);
  EXPECT_FALSE(Store::sInstance->isBusy());
  tapAt(engine::Vec2(320, 20));
  EXPECT_FALSE(Store::sIsShowing);
  EXPECT_EQ(listener.hides, 1);
  tapAt(engine::Vec2(320, 20));  // the leaving store does nothing more
  EXPECT_EQ(listener.hides, 1);
}

TEST_F(StoreTest, OfferWallEggsWhileTheBuyDialogIsUpShowInIt) {
  Store_::saveIntForKey(Store_::kEggCount, 1, 3);
  openStore();
  ASSERT_TRUE(press("magicFinger"));
  Store_::saveIntForKey(Store_::kEggCount, 1, 23);
  engine::NotificationCenter::getInstance()->postNotification("updateYourEggCount");
  EXPECT_EQ(BuyDialog::sInstance->mYourCount->getString(), "23");
}

// The store is where a player in the window finds the free way to eggs: a rewarded video's button
// under the props, inside the panel, when a video can play; none when it cannot.
TEST_F(StoreTest, AVideoButtonSitsUnderThePropsOnlyWhenAVideoCanPlay) {
  const auto videoButton = []() -> AdsVideoButton* {
    Store* store = Store::sInstance;
    if (!store || !store->bg || !store->bg->getParent()) return nullptr;
    for (engine::Node* child : store->bg->getParent()->getChildren()) {
      if (auto* button = dynamic_cast<AdsVideoButton*>(child)) return button;
    }
    return nullptr;
  };
  openStore();
  EXPECT_EQ(videoButton(), nullptr);  // no network answer and no video flag
  Store::hide();
  seconds(1);

  host(HostClasses::kAppUtils, "networkStatus", HostClasses::kBool,
       [](const std::vector<std::string>&) { return std::string("1"); });
  Store_::saveIntForStringKey(Store_::kKeyVungleAvailable, 1);
  openStore();
  AdsVideoButton* button = videoButton();
  ASSERT_NE(button, nullptr);
  const engine::Rect panel = Store::sInstance->bg->boundingBox();
  const engine::Rect box = button->boundingBox();
  EXPECT_GE(box.getMinX(), panel.getMinX());
  EXPECT_LE(box.getMaxX(), panel.getMaxX());
  EXPECT_GT(box.getMinY(), panel.getMinY());
}

// The store's own video, through the desktop host: the total under the props follows the 20
// eggs the moment they are paid, without reopening the store.
TEST_F(StoreTest, TheTotalFollowsTheStoresOwnVideo) {
  registerNativeEntryPoints();
  host::HostSettings settings;
  settings.videoSeconds = 1;
  host::DesktopHost::instance().install(settings);
  struct Uninstall {
    ~Uninstall() {
      host::DesktopHost::instance().uninstall();
      engine::HostBridge::unregisterNativeMethods();
    }
  } uninstall;
  Store_::saveIntForKey(Store_::kEggCount, 1, 7);
  frames(1);  // the host's video flags arrive
  openStore();
  AdsVideoButton* button = nullptr;
  for (engine::Node* child : Store::sInstance->bg->getParent()->getChildren()) {
    if (auto* found = dynamic_cast<AdsVideoButton*>(child)) button = found;
  }
  ASSERT_NE(button, nullptr);
  engine::Sprite* icon = button->getVideoIcon();
  const engine::Vec2 onIcon = icon->convertToWorldSpace(
      engine::Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
  engine::TouchDispatcher* touches = director()->getTouchDispatcher();
  touches->touchBegan(0, onIcon);
  touches->touchEnded(0, onIcon);
  ASSERT_NE(host::DemoVideoOverlay::current(), nullptr);
  host::DemoVideoOverlay::current()->finish();
  frames(2);
  EXPECT_EQ(eggs(), 27);
  EXPECT_EQ(Store::sInstance->mTotalEgg->getString(), "27");
}

// The offer wall's button sits in the store's menu and asks the host for the wall.
TEST_F(StoreTest, TheOfferWallButtonOpensTheWall) {
  int walls = 0;
  host(HostClasses::kAppWallManager, "showOfferWall", HostClasses::kVoid,
       [&walls](const std::vector<std::string>&) {
         ++walls;
         return std::string();
       });
  openStore();
  engine::MenuItem* wall = nullptr;
  for (engine::Node* child : Store::sInstance->mMenu->getChildren()) {
    auto* item = dynamic_cast<engine::MenuItem*>(child);
    if (item && item->getSelectorName() == "offerWall") wall = item;
  }
  ASSERT_NE(wall, nullptr);
  wall->activate();
  EXPECT_EQ(walls, 1);
  EXPECT_TRUE(Store::sIsShowing);  // the wall opens over the store
}

}  // namespace
}  // namespace dialogtest
