#pragma once

// What the host's rewarded-video side tells the game: the eggs a watched video earned, which
// network has a video ready, that a video finished, and that one ended without a reward.
class MyScreenAdManager {
 public:
  static constexpr const char* kWatchedNotification = "NOTIFICATION_DAS_WATCHED";
  // The video ended without a reward (closed early, failed): an offer may take touches again.
  static constexpr const char* kNotRewardedNotification = "NOTIFICATION_DAS_NOT_REWARDED";
  static constexpr const char* kRewardSound = "sound/get_coin.mp3";

  // Adds the eggs to the balance (saturating; a negative amount changes nothing) and posts the
  // egg notifications, so the totals on screen follow.
  static void rewardFromVideo(int eggs);
  static void setVGAvailableRewardAds(int flag);
  static void setCBAvailableRewardAds(int flag);
  static void postNotificationToGame();
  static void videoNotRewarded();
};
