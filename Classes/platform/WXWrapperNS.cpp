/*
 * Passes WeChat messages to the host and pays eggs for a confirmed share. A sender calls
 * markShareRequested before it sends; the service's result then goes to onShareResult, which
 * clears the mark and pays through rewardFromShare if the share was confirmed.
 */
#include "Classes/platform/WXWrapperNS.h"

#include <climits>

#include "Classes/platform/HostClasses.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/HostBridge.h"

using engine::HostBridge;

namespace WXWrapperNS {

namespace {
// A flag, not a count: two requests before the first result still pay once. It lives in memory
// only, so a restart forgets a pending share.
bool sharePending = false;
constexpr const char* kRewardSound = "sound/get_coin.mp3";
}  // namespace

void sendWXMsg(const std::string& text, const std::string& thumbnail, bool toTimeline) {
  HostBridge::callStaticVoidMethod(HostClasses::kWeChatManager, "sendWXMsg", HostClasses::kWXMsg,
                                   {text, thumbnail, HostBridge::toArg(toTimeline)});
}

void sendWXMsgImg(const std::string& image, const std::string& thumbnail, bool toTimeline, int score,
                  int level) {
  HostBridge::callStaticVoidMethod(
      HostClasses::kWeChatManager, "sendWXMsgImg", HostClasses::kWXMsgImg,
      {image, thumbnail, HostBridge::toArg(toTimeline), HostBridge::toArg(score), HostBridge::toArg(level)});
}

void markShareRequested() {
  sharePending = true;
}

bool isSharePending() {
  return sharePending;
}

void onShareResult(bool confirmed) {
  if (!sharePending) return;
  // Cleared before paying and also on failure, so a second result for the same request finds
  // nothing pending.
  sharePending = false;
  if (confirmed) rewardFromShare();
}

void rewardFromShare() {
  const int eggs =
      MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
  // Stops at INT_MAX instead of overflowing: a balance of INT_MAX - 2 gains 2 eggs, not 5.
  const int paid = eggs > INT_MAX - kShareRewardEggs ? INT_MAX : eggs + kShareRewardEggs;
  // No message for eggs the store could not keep.
  if (!MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, paid))
    return;
  engine::MessageBox::show(Texts::kShareReward.str(), Texts::kCongratulations.str());
  MyAnalytics::shareSuccess();
  AudioManager::playEffect(kRewardSound);
}

void resetForTests() {
  sharePending = false;
}

}  // namespace WXWrapperNS
