#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/AnalyticsLog.h"
#include "host/HostSettings.h"
#include "host/OfferWallLedger.h"
#include "host/ShareBundleWriter.h"

namespace host {

// The desktop in the place of the phone's host application: registers the host classes' methods
// with the engine's host bridge under the phone's class paths, names and signatures, and answers
// the game only through its native entry points, which the bridge delivers on a later frame.
class DesktopHost {
 public:
  static constexpr int kVideoRewardEggs = 20;
  // The software centre's page of the game: "appstream:" and the game's desktop id.
  static std::string appStreamLink();

  static DesktopHost& instance();

  // Registers every method and writes both video availability flags (through the entry points).
  void install(const HostSettings& settings);
  // Unregisters the methods and closes the ledger (tests, the end of a run).
  void uninstall();
  bool isInstalled() const { return installed_; }
  const HostSettings& settings() const { return settings_; }

  // Completes demo offer `id` and reports the new balance to the game; false when it cannot.
  bool earnOffer(int id);
  OfferWallLedger& ledger() { return ledger_; }
  const ShareBundleWriter& shares() const { return shares_; }
  AnalyticsLog& analytics() { return analytics_; }
  // How often the game asked for its store page.
  int rateRequests() const { return rateRequests_; }

 private:
  DesktopHost() = default;
  void registerAppUtils();
  void registerScreenAds();
  void registerAppWall();
  void registerWeChat();
  void registerAnalytics();
  void showVideo();
  void reportBalance();
  void rateApp();
  std::string resourcePath(const std::string& name) const;

  HostSettings settings_;
  bool installed_ = false;
  OfferWallLedger ledger_;
  ShareBundleWriter shares_;
  AnalyticsLog analytics_;
  int rateRequests_ = 0;
};

}  // namespace host
