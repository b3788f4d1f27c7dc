#pragma once

// The host's store page, market and network checks and rewarded videos. Each call looks its
// host method up first and falls back to its default (false) when the host has none.
namespace AppUtilsNS {

void rateApp();
bool isChineseUser();
bool checkNetworkStatus();
// Asks the host to play a rewarded video: from the second network when its flag is set, else
// from the first when its flag is set. False when no host call was made (no video ready, or the
// host has no such method), so the caller knows no outcome will come.
bool showRewardVideo();
int getVGAvailableRewardAds();
int getCBAvailableRewardAds();
// The network is up and at least one network has a video ready (a flag is non-zero).
bool isRewardVideoAvailable();

}  // namespace AppUtilsNS
