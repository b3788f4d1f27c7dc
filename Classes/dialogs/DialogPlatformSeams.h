#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The platform services the level's dialogs call (sharing, analytics, the offer wall), filled by
// flow/SceneFlow once the platform folder provides them. Empty hooks: a desktop without the
// service (not a WeChat user, nothing reported, no offer-wall points).
struct DialogPlatformSeams {
  // The social manager's Chinese-user test: the share button shares to WeChat.
  std::function<bool()> isWeChatUser;
  // A sprite made from the stored profile picture file, or null when none could be made.
  std::function<engine::Sprite*(const std::string& file)> makeProfileSprite;
  // The share button: a Facebook wall post of the level's result.
  std::function<void(int level)> postToFacebook;
  // The WeChat share dialog over a dialog, and its "is showing" test.
  std::function<void(engine::Node* parent, int z)> showWeChat;
  std::function<bool()> weChatShowing;
  // Analytics: the store opened (once per showing), a prop bought.
  std::function<void()> storeOpened;
  std::function<void(int propType)> propBought;
  // Offer wall: ask for the player's points (may credit eggs later), spend points.
  std::function<void()> askOfferWallPoints;
  std::function<void(int points)> spendOfferWallPoints;
};

// The one set of hooks; tests assign a fresh DialogPlatformSeams{} to start clean.
DialogPlatformSeams& dialogPlatformSeams();
