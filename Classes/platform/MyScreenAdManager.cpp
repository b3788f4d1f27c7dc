/*
 * Turns the host's rewarded-video reports into saved values and notifications. Egg rewards and the
 * availability flags go into MyCCUserDefault, where AppUtilsNS reads the flags to pick a network.
 * Paying and announcing are separate calls: postNotificationToGame adds no eggs itself.
 */
#include "Classes/platform/MyScreenAdManager.h"

#include <climits>

#include "Classes/platform/TapjoyManager.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/core/NotificationCenter.h"

void MyScreenAdManager::rewardFromVideo(int eggs) {
  if (eggs <= 0) return;
  const int held =
      MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
  // Comparing against INT_MAX - eggs avoids overflowing the sum, and eggs > 0 keeps that
  // subtraction in range. With 2147483640 held and 20 earned, the limit is 2147483627, so the
  // balance becomes INT_MAX.
  const int paid = held > INT_MAX - eggs ? INT_MAX : held + eggs;
  // A failed save posts nothing, so no total is told to refresh for eggs that were not stored.
  if (!MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance, paid))
    return;
  // The egg totals on screen (the store's, the buy dialog's) follow, as after an offer-wall report.
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->postNotification(TapjoyManager::kShopEggNotification);
  center->postNotification(TapjoyManager::kYourEggNotification);
}

// The flag is stored unchanged; AppUtilsNS counts any non-zero value, such as 2, as a ready video.
void MyScreenAdManager::setVGAvailableRewardAds(int flag) {
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyVungleAvailable, flag);
}

void MyScreenAdManager::setCBAvailableRewardAds(int flag) {
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyChartboostAvailable, flag);
}

void MyScreenAdManager::postNotificationToGame() {
  engine::NotificationCenter::getInstance()->postNotification(kWatchedNotification);
  AudioManager::playEffect(kRewardSound);
}

void MyScreenAdManager::videoNotRewarded() {
  engine::NotificationCenter::getInstance()->postNotification(kNotRewardedNotification);
}
