#pragma once

#include <string>

// WeChat sharing through the host, and the share reward that every confirmed share pays (the
// Facebook wall post pays through it too).
namespace WXWrapperNS {

constexpr int kShareRewardEggs = 5;

void sendWXMsg(const std::string& text, const std::string& thumbnail, bool toTimeline);
void sendWXMsgImg(const std::string& image, const std::string& thumbnail, bool toTimeline, int score,
                  int level);

// A share was asked of a service; its first result may pay. Results nobody asked for (a
// restored session, a repeated callback) are ignored.
void markShareRequested();
bool isSharePending();
// The service's result for the pending share: pays when confirmed; clears the request either way.
void onShareResult(bool confirmed);

// +5 eggs, the reward message, the share analytics and the coin sound.
void rewardFromShare();

// Forgets a pending request (tests).
void resetForTests();

}  // namespace WXWrapperNS
