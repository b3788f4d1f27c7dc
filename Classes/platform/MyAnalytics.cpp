/*
 * Translates game events into calls on the host's analytics kit, all of them through one helper
 * that passes arguments as strings beside a signature giving their real types. The app key is
 * stored first and read when startApp runs, which also schedules the kit's recurring work.
 * Purchases, uses and bonuses share the prop names and the single prop price.
 */
#include "Classes/platform/MyAnalytics.h"

#include <string>
#include <vector>

#include "Classes/platform/AppUtilsNS.h"
#include "Classes/platform/HostClasses.h"
#include "Classes/shell/GameConstants.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/services/HostBridge.h"

using engine::HostBridge;

namespace {

std::string& appKey() {
  // Built on first use, so a key can be set even during static initialisation.
  static std::string key;
  return key;
}

// The scheduler's target for the kit's per-frame work.
int mainLoopTarget;

// The bridge's result is dropped, so callers do not learn whether the host took the call.
void kit(const char* method, const char* signature, const std::vector<std::string>& args = {}) {
  HostBridge::callStaticVoidMethod(HostClasses::kAnalyticsKit, method, signature, args);
}

std::string number(double value) {
  // Gives six decimals: 5.0 becomes "5.000000".
  return std::to_string(value);
}

void event(const char* name) {
  kit("event", HostClasses::kStringVoid, {name});
}

void itemFlow(const char* method, int propType) {
  // Each report covers one prop; several bought at once need several calls.
  kit(method, HostClasses::kItemFlow,
      {MyAnalytics::itemName(propType), "1", number(MyAnalytics::kPropPrice)});
}

}  // namespace

void MyAnalytics::setAppKey(const std::string& key) {
  appKey() = key;
}

bool MyAnalytics::hasAppKey() {
  return !appKey().empty();
}

void MyAnalytics::startApp() {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  scheduler->schedule([](float) { kit("mainloop", HostClasses::kVoid); }, &mainLoopTarget, "mainloop", 0,
                      false);
  kit("startWithAppkey", HostClasses::kStartWithAppkey, {appKey(), ""});
}

void MyAnalytics::pause() {
  kit("applicationDidEnterBackground", HostClasses::kVoid);
}

void MyAnalytics::resume() {
  kit("applicationWillEnterForeground", HostClasses::kVoid);
}

void MyAnalytics::end() {
  kit("end", HostClasses::kVoid);
}

void MyAnalytics::clickShop() {
  event("clickshop");
}

void MyAnalytics::clickRateDialog() {
  event("clickratedialog");
}

void MyAnalytics::clickShare() {
  // The user's market, asked of the host on each call, decides which network's event is sent.
  event(AppUtilsNS::isChineseUser() ? "clickwechat" : "clickfb");
}

void MyAnalytics::shareSuccess() {
  event(AppUtilsNS::isChineseUser() ? "sharesuccesswehcat" : "sharesuccessfb");
}

std::string MyAnalytics::itemName(int propType) {
  switch (propType) {
    case kPropFireDragon:
      return "firedragon";
    case kPropMagicFinger:
      return "magicfinger";
    case kPropMagicBrush:
      return "magicbrush";
    case kPropMoreChains:
      return "morechains";
    default:
      return "";
  }
}

void MyAnalytics::buy(int propType) {
  itemFlow("buy", propType);
}

void MyAnalytics::use(int propType) {
  itemFlow("use", propType);
}

void MyAnalytics::dailybonus() {
  kit("bonus", HostClasses::kBonus, {number(5.0), "1"});
}

void MyAnalytics::newuserbonus() {
  // Sends a separate report for each of the four kinds, one prop apiece.
  for (int prop : {kPropMoreChains, kPropMagicFinger, kPropFireDragon, kPropMagicBrush}) {
    kit("bonus", HostClasses::kItemBonus, {itemName(prop), "1", number(kPropPrice), "1"});
  }
}

void MyAnalytics::gamebonus(int eggs) {
  // The signature wants a double first, so 20 eggs go out as "20.000000"; the source "2" sets
  // these apart from the daily bonus, which sends "1".
  kit("bonus", HostClasses::kBonus, {number(static_cast<double>(eggs)), "2"});
}
