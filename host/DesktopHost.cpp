/*
 * Answers the game's platform calls on the desktop. install() registers a handler for each class
 * path, method and signature; a handler does its work with the settings, the share writer, the
 * analytics log or the point ledger, and results the game waits for go back through
 * postNativeCall(). The handlers capture this object, so they are registered by install() and
 * dropped by uninstall(), which also flushes the log and closes the ledger.
 */
#include "host/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/services/Device.h"
#include "engine/services/HostBridge.h"
#include "engine/services/UserDefault.h"
#include "host/DemoVideoOverlay.h"
#include "host/OfferWallOverlay.h"

using engine::HostBridge;
using Args = std::vector<std::string>;

namespace host {

namespace {

// These paths are part of the key a handler is registered under, so they must stay exactly as the
// game's calls spell them.
constexpr const char* kAppUtils = "com/brisvale/tool/AppUtils";
constexpr const char* kScreenAds = "com/brisvale/tool/MyScreenAdManager";
constexpr const char* kAppWall = "com/brisvale/tool/MyAppWallManager";
constexpr const char* kWeChat = "com/brisvale/tool/wx/WeChatManager";
constexpr const char* kSocialKit = "com/ezibyte/social/EziSocialManager";
constexpr const char* kAnalyticsKit = "com/umeng/analytics/MobClickCpp";

constexpr int kWallPosted = 15;
constexpr int kWallFailed = 1;
constexpr int kWeChatFailed = -1;

// A missing argument reads as an empty text, so a short argument list does not index past the end.
std::string arg(const Args& args, std::size_t i) {
  return i < args.size() ? args[i] : std::string();
}

// Reads the leading number: "2.5x" gives 2.5, and a text without one, or a missing argument, gives
// 0.
double number(const Args& args, std::size_t i) {
  return std::strtod(arg(args, i).c_str(), nullptr);
}

// The bridge expects a text from each handler; this wraps one that has nothing to return and
// answers with an empty text.
void onVoid(const char* classPath, const char* method, const char* signature,
            std::function<void(const Args&)> fn) {
  HostBridge::registerStaticMethod(classPath, method, signature, [fn](const Args& a) {
    fn(a);
    return std::string();
  });
}

// Clamped while still 64 bits wide, before narrowing: 3,000,000,000 becomes 2,147,483,647 and -5
// becomes 0.
int clampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, INT_MAX));
}

#ifndef STARVEIL_DESKTOP_ID
// Used only when the build does not define an id of its own.
#define STARVEIL_DESKTOP_ID "example.starveil.Starveil"
#endif

}  // namespace

std::string DesktopHost::appStreamLink() {
  return std::string("appstream:") + STARVEIL_DESKTOP_ID;
}

DesktopHost& DesktopHost::instance() {
  static DesktopHost host;
  return host;
}

// Can be called again with other settings. The components are rebuilt for the data folder before
// the handlers that use them are registered, and the game hears about videos last.
void DesktopHost::install(const HostSettings& settings) {
  // Writes the waiting analytics lines to the old folder before analytics_ is replaced below,
  // which would lose them.
  uninstall();
  settings_ = settings;
  if (settings_.dataDir.empty()) settings_.dataDir = engine::UserDefault::getDataDirectory();
  shares_ = ShareBundleWriter(settings_.dataDir);
  analytics_ = AnalyticsLog(settings_.dataDir);
  ledger_.open(settings_.dataDir);
  rateRequests_ = 0;
  registerAppUtils();
  registerScreenAds();
  registerAppWall();
  registerWeChat();
  registerAnalytics();
  installed_ = true;
  // Written at every launch, so a flag left by an earlier run never offers a video we cannot show.
  const std::string flag = HostBridge::toArg(settings_.videosAvailable ? 1 : 0);
  // Both video sources get the same flag, since both lead to the same demo.
  HostBridge::postNativeCall(kScreenAds, "nativeSetVGAvailableRewardAds", {flag});
  HostBridge::postNativeCall(kScreenAds, "nativeSetCBAvailableRewardAds", {flag});
}

// Does nothing unless installed. Handlers go before the ledger closes, so no call from the game
// arrives at a closed ledger.
void DesktopHost::uninstall() {
  if (!installed_) return;
  analytics_.flush();
  HostBridge::unregisterAll();
  ledger_.close();
  installed_ = false;
}

std::string DesktopHost::resourcePath(const std::string& name) const {
  // No name means a share without a picture, which is different from a picture that cannot be
  // found.
  if (name.empty()) return {};
  const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(name);
  // A picture that is not there fails the share (the writer says which), rather than sharing none.
  return path.empty() ? name : path;
}

// ---- the store page, the market and the network ----

void DesktopHost::registerAppUtils() {
  HostBridge::registerStaticMethod(kAppUtils, "isCnUser", "()Z", [](const Args&) {
    return HostBridge::toArg(engine::Device::getCurrentLanguage() == engine::LanguageType::Chinese);
  });
  HostBridge::registerStaticMethod(kAppUtils, "networkStatus", "()Z",
                                   [this](const Args&) { return HostBridge::toArg(settings_.online); });
  onVoid(kAppUtils, "rateApp", "()V", [this](const Args&) { rateApp(); });
}

// The request is counted whether or not a link opens.
void DesktopHost::rateApp() {
  ++rateRequests_;
  // The software centre's page of the game; SDL hands the link to the desktop's opener.
  const std::string link = appStreamLink();
  // SDL_OpenURL returns 0 on success. With openLinks off it is not tried, and the link is only
  // logged.
  if (settings_.openLinks && SDL_OpenURL(link.c_str()) == 0) return;
  engine::logInfo("rate: nothing here opens " + link);
}

// ---- rewarded videos ----

void DesktopHost::registerScreenAds() {
  // Two method names, one demo: the game may ask either source.
  for (const char* method : {"showChartboostRewardVideo", "showVungleRewardVideo"}) {
    onVoid(kScreenAds, method, "()V", [this](const Args&) { showVideo(); });
  }
}

// Apart from a request made while a demo is playing, each call leads to one outcome: rewarded when
// watched to the end, not rewarded when offline, unavailable, closed early or impossible to show.
void DesktopHost::showVideo() {
  // One demo at a time; the one playing gives the outcome.
  if (DemoVideoOverlay::current()) return;
  auto notRewarded = [] { HostBridge::postNativeCall(kScreenAds, "nativeVideoNotRewarded"); };
  if (!settings_.online || !settings_.videosAvailable) {
    notRewarded();
    return;
  }
  // The eggs are sent before the notification, so the reward is posted by the time the game is
  // notified.
  auto watched = [] {
    HostBridge::postNativeCall(kScreenAds, "nativeRewardFromVideo", {HostBridge::toArg(kVideoRewardEggs)});
    HostBridge::postNativeCall(kScreenAds, "nativePostNotificationToGame");
  };
  // A null return means the overlay took no callbacks and will report nothing, so the refusal has
  // to be sent from here.
  if (!DemoVideoOverlay::show(static_cast<float>(settings_.videoSeconds), watched, notRewarded))
    notRewarded();
}

// ---- the offer wall ----

void DesktopHost::registerAppWall() {
  onVoid(kAppWall, "showOfferWall", "()V", [this](const Args&) {
    // The overlay gets the ledger itself and a callback for earning, so an offer taken there also
    // reaches the game as a new balance.
    if (!OfferWallOverlay::show(ledger_, [this](int id) { earnOffer(id); }))
      engine::logError("offer wall: nothing to show it on");
  });
  onVoid(kAppWall, "getTapPoints", "()V", [this](const Args&) { reportBalance(); });
  onVoid(kAppWall, "spendTapPoints", "(I)V", [this](const Args& a) {
    // The balance before the spend goes first: points earned since the last report are credited
    // before the lower balance after the spend becomes the game's record.
    reportBalance();
    // If 10 was reported last, 5 were earned since and 8 are spent, the game receives 15 and then
    // 7. A spend the ledger refuses sends no second report.
    if (ledger_.spend(HostBridge::toInt(arg(a, 0)))) reportBalance();
  });
}

// With no open ledger nothing is sent, because a 0 would look like a real balance to the game.
void DesktopHost::reportBalance() {
  if (!ledger_.isOpen()) return;
  HostBridge::postNativeCall(kAppWall, "nativeOnUpdatePoint",
                             {HostBridge::toArg(clampToInt(ledger_.balance()))});
}

// The game hears the new balance only when the ledger accepts the offer; otherwise its record
// stays as it was.
bool DesktopHost::earnOffer(int id) {
  if (!ledger_.earn(id)) return false;
  reportBalance();
  return true;
}

// ---- sharing ----

void DesktopHost::registerWeChat() {
  onVoid(kWeChat, "sendWXMsg", "(Ljava/lang/String;Ljava/lang/String;Z)V", [this](const Args& a) {
    ShareBundleWriter::Share share;
    share.service = "wechat";
    share.text = arg(a, 0);
    share.picturePath = resourcePath(arg(a, 1));
    share.toTimeline = HostBridge::toBool(arg(a, 2));
    const bool ok = shares_.write(share);
    // The game gets 0 when the bundle was written and -1 when it was not.
    HostBridge::postNativeCall(kWeChat, "nativeOnRewardWX", {HostBridge::toArg(ok ? 0 : kWeChatFailed)});
  });
  // The picture variant: the picture comes first, and score and level go into the bundle instead
  // of a text. The answer uses the same callback as sendWXMsg.
  onVoid(kWeChat, "sendWXMsgImg", "(Ljava/lang/String;Ljava/lang/String;ZII)V", [this](const Args& a) {
    ShareBundleWriter::Share share;
    share.service = "wechat";
    share.picturePath = resourcePath(arg(a, 0));
    share.toTimeline = HostBridge::toBool(arg(a, 2));
    share.score = HostBridge::toInt(arg(a, 3));
    share.level = HostBridge::toInt(arg(a, 4));
    const bool ok = shares_.write(share);
    HostBridge::postNativeCall(kWeChat, "nativeOnRewardWX", {HostBridge::toArg(ok ? 0 : kWeChatFailed)});
  });

  // The social kit: the desktop is always signed in as nobody in particular; a wall post is a bundle.
  HostBridge::registerStaticMethod(kSocialKit, "isFacebookSessionActive", "()Z",
                                   [](const Args&) { return HostBridge::toArg(true); });
  // The answer is posted from inside the call, with no login step, in line with the session check
  // above that is always true.
  onVoid(kSocialKit, "loginWithFacebook", "(Z)V", [](const Args&) {
    HostBridge::postNativeCall(kSocialKit, "fbSessionCallback", {"8", ""});
  });
  onVoid(kSocialKit, "postMessageOnWall",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;)V",
         [this](const Args& a) {
           ShareBundleWriter::Share share;
           share.service = "wall";
           share.title = arg(a, 0);
           share.caption = arg(a, 1);
           share.description = arg(a, 2);
           share.text = arg(a, 3);
           share.picturePath = resourcePath(arg(a, 4));
           share.link = arg(a, 5);
           const bool ok = shares_.write(share);
           // The result goes out twice, as a code and as a word: 15 with "posted" or 1 with
           // "failed".
           HostBridge::postNativeCall(
               kSocialKit, "fbMessageCallback",
               {HostBridge::toArg(ok ? kWallPosted : kWallFailed), ok ? "posted" : "failed"});
         });
}

// ---- analytics ----

void DesktopHost::registerAnalytics() {
  // Just the first argument, the key, is passed on; start() decides whether it is valid.
  onVoid(kAnalyticsKit, "startWithAppkey", "(Ljava/lang/String;Ljava/lang/String;)V",
         [this](const Args& a) { analytics_.start(arg(a, 0)); });
  // Cheap to call on each frame, since flush() returns at once when no line is waiting.
  onVoid(kAnalyticsKit, "mainloop", "()V", [this](const Args&) { analytics_.flush(); });
  // Flushed at once because the main loop may not run again while the game is in the background.
  // The resume line below can wait for the next loop.
  onVoid(kAnalyticsKit, "applicationDidEnterBackground", "()V", [this](const Args&) {
    analytics_.record("pause");
    analytics_.flush();
  });
  onVoid(kAnalyticsKit, "applicationWillEnterForeground", "()V",
         [this](const Args&) { analytics_.record("resume"); });
  onVoid(kAnalyticsKit, "end", "()V", [this](const Args&) {
    analytics_.record("end");
    analytics_.flush();
  });
  onVoid(kAnalyticsKit, "event", "(Ljava/lang/String;)V", [this](const Args& a) {
    analytics_.record("event", {{"name", arg(a, 0)}});
  });
  // "buy" and "use" carry the same arguments and differ only in the kind written; each handler
  // holds its own copy of that name.
  for (const char* flow : {"buy", "use"}) {
    std::string kind = flow;
    onVoid(kAnalyticsKit, flow, "(Ljava/lang/String;ID)V", [this, kind](const Args& a) {
      analytics_.record(
          kind, {{"item", arg(a, 0)}, {"amount", HostBridge::toInt(arg(a, 1))}, {"price", number(a, 2)}});
    });
  }
  // Two handlers share the name "bonus" and are told apart by signature. Here the amount is a
  // double and comes first; in the one below an item comes first, the amount is an int and a price
  // follows.
  onVoid(kAnalyticsKit, "bonus", "(DI)V", [this](const Args& a) {
    analytics_.record("bonus", {{"amount", number(a, 0)}, {"source", HostBridge::toInt(arg(a, 1))}});
  });
  onVoid(kAnalyticsKit, "bonus", "(Ljava/lang/String;IDI)V", [this](const Args& a) {
    analytics_.record("bonus", {{"item", arg(a, 0)},
                                {"amount", HostBridge::toInt(arg(a, 1))},
                                {"price", number(a, 2)},
                                {"source", HostBridge::toInt(arg(a, 3))}});
  });
}

}  // namespace host
