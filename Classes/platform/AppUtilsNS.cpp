#include "Classes/platform/AppUtilsNS.h"

#include "Classes/platform/HostClasses.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/services/HostBridge.h"

using engine::HostBridge;

namespace AppUtilsNS {

namespace {
bool askBool(const char* method) {
  bool answer = false;
  HostBridge::callStaticBoolMethod(HostClasses::kAppUtils, method, HostClasses::kBool, {}, answer);
  return answer;
}
}  // namespace

void rateApp() {
  HostBridge::callStaticVoidMethod(HostClasses::kAppUtils, "rateApp", HostClasses::kVoid);
}

bool isChineseUser() {
  return askBool("isCnUser");
}

bool checkNetworkStatus() {
  return askBool("networkStatus");
}

int getVGAvailableRewardAds() {
  return MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyVungleAvailable);
}

int getCBAvailableRewardAds() {
  return MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyChartboostAvailable);
}

bool isRewardVideoAvailable() {
  return checkNetworkStatus() && (getVGAvailableRewardAds() != 0 || getCBAvailableRewardAds() != 0);
}

bool showRewardVideo() {
  // The same rule as availability (non-zero): a stale flag of 2 must not send the request to a
  // network that has nothing, nor leave the offer waiting for an answer that never comes.
  const char* method = nullptr;
  if (getCBAvailableRewardAds() != 0) {
    method = "showChartboostRewardVideo";
  } else if (getVGAvailableRewardAds() != 0) {
    method = "showVungleRewardVideo";
  }
  if (!method) return false;
  return HostBridge::callStaticVoidMethod(HostClasses::kScreenAdManager, method, HostClasses::kVoid);
}

}  // namespace AppUtilsNS
