#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

// Both share flows: WeChat through the host for the Chinese market, a wall post through the
// social kit for everybody else; and the kit's delegate, which keeps the player's name and
// picture. A lazily created singleton.
class MySocialManager {
 public:
  // The kit's user, once its details arrived.
  struct FBUser {
    std::string firstName;
    std::string profileId;
  };

  static constexpr const char* kUserNameNotification = "onUpdateFBUserName";
  static constexpr const char* kUserPhotoNotification = "onUpdateFBPhoto";
  static constexpr const char* kShareImage = "image/share_img.jpg";
  static constexpr const char* kShareThumb = "image/share_thumbimg.jpg";
  static constexpr const char* kIntroduction =
      "Starveil，消除游戏创新力作，融合多种消除玩法，结合真实的物理环境，享受无与伦比的消除体验。";
  static constexpr const char* kApplicationId = "com.vyx.games.marbletide";

  static MySocialManager* shareMySocialManager();
  static MySocialManager* sharedInstance;

  static bool isChineseUser();
  // The player's stored profile picture as a sprite (the dialogs' share areas), or null when the
  // file is gone or unreadable.
  static engine::Sprite* createProfileSprite(const std::string& file);
  void postMessageOnWeChat(bool toTimeline, bool textOnly);
  void postMessageOnFacebookWall();

  // The kit's delegate, in its slot order.
  void fbSessionCallback(int code, const std::string& message);
  void fbUserDetailCallback(int code, const std::string& message, const FBUser* user);
  void fbMessageCallback(int code, const std::string& message);
  void fbUserPhotoCallback(const std::string& path);

  const FBUser* getCurrentUser() const { return currentUser.get(); }
  // The wall post's texts for a level and its score.
  static std::string wallCaption(int level);
  static std::string wallMessage(int level, int score);

  // Drops the singleton (tests).
  static void destroyInstance();

 private:
  MySocialManager() = default;
  std::unique_ptr<FBUser> currentUser;
  std::string profileId;
};
