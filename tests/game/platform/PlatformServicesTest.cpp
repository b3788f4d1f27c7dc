// The offer wall's bookkeeping, sharing and analytics through the desktop host, and the rule
// that the host never answers inside the game's call.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Classes/platform/AppUtilsNS.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/MySocialManager.h"
#include "Classes/platform/NativeEntryPoints.h"
#include "Classes/platform/TapjoyManager.h"
#include "Classes/platform/WXWrapperNS.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "engine/services/HostBridge.h"
#include "engine/services/UserDefault.h"
#include "game/support/GameTestSupport.h"
#include "host/DesktopHost.h"
#include "host/OfferWallOverlay.h"

namespace {

namespace fs = std::filesystem;
using Store = MyCCUserDefault;

class PlatformServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameTestSupport::clearStore();
    GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
    engine::Director::getInstance()->reset();
    engine::MessageBox::clearShown();
    WXWrapperNS::resetForTests();
    MySocialManager::destroyInstance();
    registerNativeEntryPoints();
    host().install(host::HostSettings{});
    deliver();
  }
  void TearDown() override {
    host().uninstall();
    engine::HostBridge::unregisterNativeMethods();
    MyAnalytics::setAppKey("");
    engine::Device::clearLanguageOverride();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::instance().clear();
  }
  static host::DesktopHost& host() { return host::DesktopHost::instance(); }
  static void deliver() { engine::Director::getInstance()->tick(1.0f / 60); }
  static int eggs() { return Store::getIntForKey(Store::kEggCount, Store::kEggSlotBalance); }
  static int recorded() { return Store::getIntForKey(Store::kEggCount, Store::kEggSlotOfferWall); }
  static void setBooks(int e, int r) {
    Store::saveIntForKey(Store::kEggCount, Store::kEggSlotBalance, e);
    Store::saveIntForKey(Store::kEggCount, Store::kEggSlotOfferWall, r);
  }
};

// The balance report: a rise pays the difference once, a fall only lowers the record, a negative
// report is no report, and no sum wraps.
TEST_F(PlatformServicesTest, OfferWallReportsTurnPointsIntoEggsOnce) {
  struct Case {
    const char* name;
    int eggs, recorded, report;
    int eggsAfter, recordedAfter;
  } cases[] = {
      {"a first report of 35", 0, 0, 35, 35, 35},
      {"the same report again", 35, 35, 35, 35, 35},
      {"a lower report (points spent)", 50, 35, 15, 50, 15},
      {"a negative report is ignored", 50, 35, -10, 50, 35},
      {"a damaged negative record counts as 0", 10, -40, 5, 15, 5},
      {"eggs clamp at the int limit", INT_MAX - 3, 0, 100, INT_MAX, 100},
      {"a huge balance over a negative egg count", -5, 0, INT_MAX, INT_MAX - 5, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setBooks(c.eggs, c.recorded);
    int notified = 0;
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(
        this, [&](engine::Ref*) { ++notified; }, TapjoyManager::kShopEggNotification);
    TapjoyManager::updateTapjoyPoint(c.report);
    center->removeAllObservers(this);
    EXPECT_EQ(eggs(), c.eggsAfter);
    EXPECT_EQ(recorded(), c.recordedAfter);
    EXPECT_EQ(notified, c.report < 0 ? 0 : 1);
  }
}

// The host's answers never come inside the game's call: every one waits for a frame.
TEST_F(PlatformServicesTest, HostCallsAreNeverAnsweredInsideTheCall) {
  ASSERT_TRUE(host().ledger().earn(2));
  TapjoyManager::getTapPoints();
  EXPECT_EQ(eggs(), 0);
  MySocialManager::shareMySocialManager()->postMessageOnWeChat(true, true);
  EXPECT_EQ(eggs(), 0);
  EXPECT_TRUE(engine::HostBridge::hasPendingNativeCalls());
  deliver();
  EXPECT_EQ(eggs(), 25 + WXWrapperNS::kShareRewardEggs);
  AppUtilsNS::rateApp();
  EXPECT_EQ(host().rateRequests(), 1);
}

// A share pays once when its bundle was written; a repeated or unasked result pays nothing, and
// a folder that cannot be written pays nothing.
TEST_F(PlatformServicesTest, ASharePaysOnlyForItsOwnWrittenBundle) {
  Store::saveIntForStringKey(Store::kKeyCurrentLevel, 4);
  Store::saveLevelRecord(4, {2, 1500, 3});
  MySocialManager* social = MySocialManager::shareMySocialManager();
  social->postMessageOnWeChat(false, false);
  deliver();
  EXPECT_EQ(eggs(), 5);
  ASSERT_EQ(host().shares().written().size(), 1u);
  const fs::path bundle = fs::path(engine::UserDefault::getDataDirectory()) / "shares" / "share-0001";
  std::ifstream in(bundle / "share.json");
  const auto info = nlohmann::json::parse(in);
  EXPECT_EQ(info["level"], 4);
  EXPECT_EQ(info["score"], 1500);
  EXPECT_TRUE(fs::exists(bundle / "picture.jpg"));
  EXPECT_EQ(engine::MessageBox::shown().size(), 1u);

  // The same result again, and a result nobody asked for.
  for (int i = 0; i < 2; ++i)
    engine::HostBridge::postNativeCall("com/brisvale/tool/wx/WeChatManager", "nativeOnRewardWX", {"0"});
  engine::HostBridge::postNativeCall("com/ezibyte/social/EziSocialManager", "fbMessageCallback", {"15", ""});
  deliver();
  EXPECT_EQ(eggs(), 5);

  // A wall post into a folder that cannot be written.
  const fs::path shares = fs::path(engine::UserDefault::getDataDirectory()) / "shares";
  fs::remove_all(shares);
  std::ofstream(shares) << "in the way";
  social->postMessageOnFacebookWall();
  deliver();
  EXPECT_EQ(eggs(), 5);
  EXPECT_FALSE(WXWrapperNS::isSharePending());
  EXPECT_EQ(host().shares().written().size(), 1u);
}

TEST_F(PlatformServicesTest, AnUnplayedLevelSharesTheIntroductionAndTwoSharesPayTen) {
  Store::saveIntForStringKey(Store::kKeyCurrentLevel, 9);
  MySocialManager* social = MySocialManager::shareMySocialManager();
  social->postMessageOnWeChat(true, false);
  deliver();
  social->postMessageOnFacebookWall();
  deliver();
  EXPECT_EQ(eggs(), 10);
  const fs::path shares = fs::path(engine::UserDefault::getDataDirectory()) / "shares";
  std::ifstream wechat(shares / "share-0001" / "share.json");
  const auto introduction = nlohmann::json::parse(wechat);
  EXPECT_EQ(introduction["text"], MySocialManager::kIntroduction);
  EXPECT_FALSE(introduction.contains("level"));
  // Each bundle holds what its share carried: the wall post's title, caption and link, and no
  // level or score that neither share carried.
  std::ifstream wall(shares / "share-0002" / "share.json");
  const auto post = nlohmann::json::parse(wall);
  EXPECT_EQ(post["text"], MySocialManager::wallMessage(9, 0));
  EXPECT_EQ(post["title"], "Starveil");
  EXPECT_EQ(post["caption"], MySocialManager::wallCaption(9));
  EXPECT_EQ(post["description"], "Starveil is very good,Come play with me.");
  EXPECT_NE(post["link"].get<std::string>().find("id=com.vyx.games.marbletide"), std::string::npos);
  EXPECT_FALSE(post.contains("level"));
  EXPECT_FALSE(post.contains("score"));
  EXPECT_EQ(MySocialManager::wallMessage(3, 250), "I just scored 250 scores in 3 level on Starveil");
}

// The social kit's results: the name and picture are kept and announced once they change; a
// picture before any user, or a user without a profile id, is refused; session troubles show
// the kit's message.
TEST_F(PlatformServicesTest, TheKitsUserDetailsAndPictureAreKept) {
  MySocialManager* social = MySocialManager::shareMySocialManager();
  int names = 0, photos = 0;
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [&](engine::Ref*) { ++names; }, MySocialManager::kUserNameNotification);
  center->addObserver(
      this, [&](engine::Ref*) { ++photos; }, MySocialManager::kUserPhotoNotification);
  social->fbUserPhotoCallback("/tmp/photo.png");  // no user yet
  EXPECT_EQ(photos, 0);
  const MySocialManager::FBUser ada{"Ada", "1234"};
  social->fbUserDetailCallback(0, "", &ada);
  social->fbUserDetailCallback(0, "", &ada);  // the same name again
  EXPECT_EQ(Store::getStringForKey(Store::kSlotFacebookName), "Ada");
  EXPECT_EQ(names, 1);
  social->fbUserPhotoCallback("/tmp/photo.png");
  social->fbUserPhotoCallback("/tmp/photo.png");
  EXPECT_EQ(Store::getStringForKey(Store::kSlotFacebookPhoto), "/tmp/photo.png");
  EXPECT_EQ(photos, 1);
  const MySocialManager::FBUser noId{"Bea", ""};
  social->fbUserDetailCallback(0, "", &noId);
  social->fbSessionCallback(7, "session closed");
  social->fbSessionCallback(3, "ignored");
  ASSERT_EQ(engine::MessageBox::shown().size(), 2u);
  EXPECT_EQ(engine::MessageBox::shown()[0].title, "Profile ID Error");
  EXPECT_EQ(engine::MessageBox::shown()[1].title, "Facebook Session");
  center->removeAllObservers(this);
}

// Every call of the analytics doorway becomes one parseable line, and only with a key.
TEST_F(PlatformServicesTest, AnalyticsLinesWithAndWithoutAKey) {
  for (bool withKey : {false, true}) {
    SCOPED_TRACE(withKey ? "with a key" : "without a key");
    GameTestSupport::clearStore();
    host().install(host::HostSettings{});
    MyAnalytics::setAppKey(withKey ? "5f0c1d2e3a4b5c6d7e8f9a0b" : "");
    engine::Device::setLanguageOverride(engine::LanguageType::Chinese);
    MyAnalytics::startApp();
    MyAnalytics::clickShop();
    MyAnalytics::clickShare();
    MyAnalytics::buy(1);
    MyAnalytics::use(7);
    MyAnalytics::dailybonus();
    MyAnalytics::newuserbonus();
    MyAnalytics::gamebonus(12);
    MyAnalytics::pause();
    MyAnalytics::resume();
    MyAnalytics::end();
    deliver();
    const fs::path file = fs::path(engine::UserDefault::getDataDirectory()) / "analytics.jsonl";
    ASSERT_EQ(fs::exists(file), withKey);
    if (!withKey) continue;
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 14u);  // start, 2 events, buy, use, 1 + 4 bonuses, game bonus, pause, resume, end
    EXPECT_EQ(lines[0]["kind"], "start");
    EXPECT_EQ(lines[2]["name"], "clickwechat");
    EXPECT_EQ(lines[3]["item"], "firedragon");
    EXPECT_EQ(lines[4]["item"], "");
    EXPECT_EQ(lines[6]["item"], "morechains");
    EXPECT_EQ(lines[10]["amount"], 12.0);
    EXPECT_EQ(lines[10]["source"], 2);
    EXPECT_EQ(lines.back()["kind"], "end");
    host().uninstall();
  }
}

// On the demo wall every offer's title ends short of its points, in both languages and with
// either text the points show ("+N" before, "done" after), and stays inside its row.
TEST_F(PlatformServicesTest, OfferWallTitlesKeepAGapToTheirPoints) {
  engine::Director::getInstance()->runWithScene(engine::Scene::create());
  deliver();
  for (bool done : {false, true}) {
    if (done) {
      for (const auto& offer : host().ledger().offers()) host().ledger().earn(offer.id);
    }
    for (const auto language : {engine::LanguageType::English, engine::LanguageType::Chinese}) {
      engine::Device::setLanguageOverride(language);
      SCOPED_TRACE(std::string(language == engine::LanguageType::English ? "en" : "zh") +
                   (done ? ", done" : ", open"));
      host::OfferWallOverlay* wall = host::OfferWallOverlay::show(host().ledger(), {});
      ASSERT_NE(wall, nullptr);
      int rows = 0;
      for (engine::Node* child : wall->getChildren()) {
        auto* box = dynamic_cast<engine::LayerColor*>(child);
        if (!box || box->getChildren().size() != 2) continue;
        auto* title = dynamic_cast<engine::LabelTTF*>(box->getChildren()[0]);
        auto* points = dynamic_cast<engine::LabelTTF*>(box->getChildren()[1]);
        ASSERT_TRUE(title && points);
        const engine::Rect t = title->boundingBox();
        const engine::Rect p = points->boundingBox();
        EXPECT_GE(p.getMinX() - t.getMaxX(), 12) << title->getString() << " | " << points->getString();
        EXPECT_GE(t.getMinY(), 0) << title->getString();
        EXPECT_LE(t.getMaxY(), box->getContentSize().height) << title->getString();
        EXPECT_GE(title->getScale(), 0.8f) << title->getString();  // wrapped rather than shrunk
        ++rows;
      }
      EXPECT_EQ(rows, 3);
      wall->close();
    }
  }
}

}  // namespace
