/*
 * Sends share posts for the current level and keeps the social kit user's name and picture. A wall
 * post needs an active session: without one, the post turns into a login request, and the session
 * callback posts once the session opens and then asks for the user's details. Those details lead
 * to a picture request, whose answer is a file path. Both share flows mark a pending request in
 * WXWrapperNS before they send, and the result that comes back settles it there.
 */
#include "Classes/platform/MySocialManager.h"

#include <cstdio>

#include "Classes/platform/AppUtilsNS.h"
#include "Classes/platform/HostClasses.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/WXWrapperNS.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Sprite.h"
#include "engine/services/HostBridge.h"

using engine::HostBridge;

MySocialManager* MySocialManager::sharedInstance = nullptr;

namespace {

constexpr int kSessionOpened = 8;
constexpr int kMessageNoNetwork = 0;
constexpr int kMessagePosted = 15;
constexpr int kPhotoSize = 50;
// The share picture goes with the post as the resource it is; the kit makes its address.
constexpr const char* kPictureAddress = MySocialManager::kShareImage;
constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details";

int currentLevel() {
  return MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel);
}

bool kitSessionActive() {
  bool active = false;
  // The flag starts as false, so a call that sets no result counts as no session and leads to a
  // login.
  HostBridge::callStaticBoolMethod(HostClasses::kSocialKit, "isFacebookSessionActive", HostClasses::kBool, {},
                                   active);
  return active;
}

}  // namespace

MySocialManager* MySocialManager::shareMySocialManager() {
  if (!sharedInstance) sharedInstance = new MySocialManager();
  return sharedInstance;
}

void MySocialManager::destroyInstance() {
  delete sharedInstance;
  sharedInstance = nullptr;
}

engine::Sprite* MySocialManager::createProfileSprite(const std::string& file) {
  // An empty name or a missing file gives null, so callers must check before adding the sprite to
  // a scene.
  if (file.empty() || !engine::FileUtils::getInstance()->isFileExist(file)) return nullptr;
  return engine::Sprite::create(file);
}

bool MySocialManager::isChineseUser() {
  return AppUtilsNS::isChineseUser();
}

void MySocialManager::postMessageOnWeChat(bool toTimeline, bool textOnly) {
  MyAnalytics::clickShare();
  const int level = currentLevel();
  // Stored data for the level is what marks it as played; without it the score stays 0 and the
  // record is not read.
  const bool played = !MyCCUserDefault::getDataForKey(MyCCUserDefault::kGameLevel, level).empty();
  const int score = played ? MyCCUserDefault::getLevelRecord(level).levelScore : 0;
  // Marked before sending, because onShareResult drops a result that arrives while no share is
  // pending.
  WXWrapperNS::markShareRequested();
  // The picture message carries a score, so it needs a played level with a score above 0. A score
  // of 0, or textOnly, sends the introduction text instead.
  if (played && score > 0 && !textOnly) {
    WXWrapperNS::sendWXMsgImg(kShareImage, kShareThumb, toTimeline, score, level);
  } else {
    WXWrapperNS::sendWXMsg(kIntroduction, kShareThumb, toTimeline);
  }
}

std::string MySocialManager::wallCaption(int level) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Level %d", level);
  return buf;
}

std::string MySocialManager::wallMessage(int level, int score) {
  // With no score to boast of, the post becomes an invitation: score 0 gives this text, score 1
  // already gives the sentence with numbers.
  if (score < 1) {
    return "I was playing Starveil, very creative game, you and I together and play to see who reaches the "
           "end.";
  }
  char buf[128];
  std::snprintf(buf, sizeof buf, "I just scored %d scores in %d level on Starveil", score, level);
  return buf;
}

void MySocialManager::postMessageOnFacebookWall() {
  // Without a session this only starts the login and returns, so no share is counted or marked
  // pending. The post is built afresh when fbSessionCallback calls here again, from the level that
  // is current then.
  if (!kitSessionActive()) {
    engine::logInfo("loginViaFacebook");
    HostBridge::callStaticVoidMethod(HostClasses::kSocialKit, "loginWithFacebook", HostClasses::kBoolVoid,
                                     {HostBridge::toArg(false)});
    return;
  }
  MyAnalytics::clickShare();
  const int level = currentLevel();
  const int score = MyCCUserDefault::getLevelRecord(level).levelScore;
  const std::string link = std::string(kStoreAddress) + "?id=" + kApplicationId;
  WXWrapperNS::markShareRequested();
  HostBridge::callStaticVoidMethod(
      HostClasses::kSocialKit, "postMessageOnWall", HostClasses::kWallPost,
      {"Starveil", wallCaption(level), "Starveil is very good,Come play with me.", wallMessage(level, score),
       kPictureAddress, link});
}

void MySocialManager::fbSessionCallback(int code, const std::string& message) {
  // These codes only show the kit's message; a code that is neither one of them nor kSessionOpened
  // is ignored.
  if (code == 5 || code == 7 || code == 9) {
    engine::MessageBox::show(message, "Facebook Session");
  } else if (code == kSessionOpened) {
    postMessageOnFacebookWall();
    HostBridge::callStaticVoidMethod(HostClasses::kSocialKit, "fetchFBUserDetails", HostClasses::kBoolVoid,
                                     {HostBridge::toArg(false)});
  }
}

void MySocialManager::fbUserDetailCallback(int, const std::string&, const FBUser* user) {
  // A report without a user leaves the former user, the saved name and the profile id as they
  // were.
  if (!user) return;
  // Copied because the pointer is good only during the call: the registered callback passes the
  // address of a local variable.
  currentUser = std::make_unique<FBUser>(*user);
  // Saved and announced only when the name differs from the stored one, so a repeated report does
  // not refresh the listeners again.
  if (user->firstName != MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotFacebookName)) {
    MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotFacebookName, user->firstName);
    engine::NotificationCenter::getInstance()->postNotification(kUserNameNotification);
  }
  profileId = user->profileId;
  if (profileId.empty()) {
    engine::MessageBox::show("Fetch User Details first", "Profile ID Error");
    return;
  }
  HostBridge::callStaticVoidMethod(
      HostClasses::kSocialKit, "getProfilePicForID", "(Ljava/lang/String;IIZ)V",
      {profileId, HostBridge::toArg(kPhotoSize), HostBridge::toArg(kPhotoSize), HostBridge::toArg(false)});
}

void MySocialManager::fbMessageCallback(int code, const std::string& message) {
  // Any result answers the pending post, so a late repeat of it cannot pay.
  WXWrapperNS::onShareResult(code == kMessagePosted);
  if (code == kMessageNoNetwork) engine::MessageBox::show(message, "Internet not available");
}

void MySocialManager::fbUserPhotoCallback(const std::string& path) {
  // A picture is taken only once the user's details are known, and a path equal to the stored one
  // is neither saved nor announced again.
  if (!currentUser) return;
  if (path == MyCCUserDefault::getStringForKey(MyCCUserDefault::kSlotFacebookPhoto)) return;
  MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotFacebookPhoto, path);
  engine::NotificationCenter::getInstance()->postNotification(kUserPhotoNotification);
}
