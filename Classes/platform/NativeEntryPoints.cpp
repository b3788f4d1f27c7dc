/*
 * Receives the host's calls and hands them to the video, offer wall, WeChat and social managers.
 * Each exported function forwards its payload to one manager call. registerNativeEntryPoints also
 * enters those functions in the host bridge under class path and method name, wrapped so that the
 * bridge's list of strings becomes the typed argument. The social kit's results have no exported
 * function; their lambdas unpack the strings and call the MySocialManager singleton directly.
 */
#include "Classes/platform/NativeEntryPoints.h"

#include <string>
#include <vector>

#include "Classes/platform/HostClasses.h"
#include "Classes/platform/MyScreenAdManager.h"
#include "Classes/platform/MySocialManager.h"
#include "Classes/platform/TapjoyManager.h"
#include "Classes/platform/WXWrapperNS.h"
#include "engine/services/HostBridge.h"

using engine::HostBridge;

extern "C" {

// The two leading pointers are not used here or in the other exported functions, which is why the
// registered wrappers can pass null for both.
void Java_com_brisvale_tool_MyScreenAdManager_nativeRewardFromVideo(void*, void*, int eggs) {
  MyScreenAdManager::rewardFromVideo(eggs);
}

void Java_com_brisvale_tool_MyScreenAdManager_nativeSetVGAvailableRewardAds(void*, void*, int flag) {
  MyScreenAdManager::setVGAvailableRewardAds(flag);
}

void Java_com_brisvale_tool_MyScreenAdManager_nativeSetCBAvailableRewardAds(void*, void*, int flag) {
  MyScreenAdManager::setCBAvailableRewardAds(flag);
}

void Java_com_brisvale_tool_MyScreenAdManager_nativePostNotificationToGame(void*, void*) {
  MyScreenAdManager::postNotificationToGame();
}

void Java_com_brisvale_tool_MyScreenAdManager_nativeVideoNotRewarded(void*, void*) {
  MyScreenAdManager::videoNotRewarded();
}

void Java_com_brisvale_tool_MyAppWallManager_nativeOnUpdatePoint(void*, void*, int points) {
  TapjoyManager::updateTapjoyPoint(points);
}

void Java_com_brisvale_tool_wx_WeChatManager_nativeOnRewardWX(void*, void*, int code) {
  // Every result answers the pending share; only code 0 pays.
  WXWrapperNS::onShareResult(code == 0);
}

}  // extern "C"

namespace {

// A missing argument reads as 0 instead of running past the end of the list; a video reward
// without an amount then pays nothing.
int intArg(const std::vector<std::string>& args, std::size_t i) {
  return i < args.size() ? HostBridge::toInt(args[i]) : 0;
}

// The text counterpart: a missing argument reads as an empty string.
std::string textArg(const std::vector<std::string>& args, std::size_t i) {
  return i < args.size() ? args[i] : std::string();
}

using IntEntry = void (*)(void*, void*, int);
using PlainEntry = void (*)(void*, void*);

// The lambda captures the function pointer by value, since it runs long after this call has
// returned. Only the first string is read as the payload.
void registerInt(const char* classPath, const char* method, IntEntry entry) {
  HostBridge::registerNativeMethod(classPath, method, [entry](const std::vector<std::string>& a) {
    entry(nullptr, nullptr, intArg(a, 0));
  });
}

void registerPlain(const char* classPath, const char* method, PlainEntry entry) {
  HostBridge::registerNativeMethod(classPath, method,
                                   [entry](const std::vector<std::string>&) { entry(nullptr, nullptr); });
}

}  // namespace

// The method names must match the host's spelling exactly, because they are plain strings that the
// compiler cannot check against the functions beside them.
void registerNativeEntryPoints() {
  using namespace HostClasses;
  registerInt(kScreenAdManager, "nativeRewardFromVideo",
              Java_com_brisvale_tool_MyScreenAdManager_nativeRewardFromVideo);
  registerInt(kScreenAdManager, "nativeSetVGAvailableRewardAds",
              Java_com_brisvale_tool_MyScreenAdManager_nativeSetVGAvailableRewardAds);
  registerInt(kScreenAdManager, "nativeSetCBAvailableRewardAds",
              Java_com_brisvale_tool_MyScreenAdManager_nativeSetCBAvailableRewardAds);
  registerPlain(kScreenAdManager, "nativePostNotificationToGame",
                Java_com_brisvale_tool_MyScreenAdManager_nativePostNotificationToGame);
  registerPlain(kScreenAdManager, "nativeVideoNotRewarded",
                Java_com_brisvale_tool_MyScreenAdManager_nativeVideoNotRewarded);
  registerInt(kAppWallManager, "nativeOnUpdatePoint",
              Java_com_brisvale_tool_MyAppWallManager_nativeOnUpdatePoint);
  registerInt(kWeChatManager, "nativeOnRewardWX", Java_com_brisvale_tool_wx_WeChatManager_nativeOnRewardWX);

  // The social kit's delegate results.
  HostBridge::registerNativeMethod(kSocialKit, "fbSessionCallback", [](const std::vector<std::string>& a) {
    // The singleton is fetched on each call rather than captured, so a result that arrives after
    // destroyInstance gets a new manager and not a dangling pointer.
    MySocialManager::shareMySocialManager()->fbSessionCallback(intArg(a, 0), textArg(a, 1));
  });
  HostBridge::registerNativeMethod(kSocialKit, "fbMessageCallback", [](const std::vector<std::string>& a) {
    MySocialManager::shareMySocialManager()->fbMessageCallback(intArg(a, 0), textArg(a, 1));
  });
  HostBridge::registerNativeMethod(kSocialKit, "fbUserDetailCallback", [](const std::vector<std::string>& a) {
    // code, message, first name, profile id; no name and no id: no user.
    MySocialManager::FBUser user{textArg(a, 2), textArg(a, 3)};
    // The list's length decides, not its contents. Two arguments (code and message) mean no user;
    // three give a user with a name and an empty profile id, which the manager answers with its
    // profile id message.
    const bool haveUser = a.size() > 2;
    MySocialManager::shareMySocialManager()->fbUserDetailCallback(intArg(a, 0), textArg(a, 1),
                                                                  haveUser ? &user : nullptr);
  });
  HostBridge::registerNativeMethod(kSocialKit, "fbUserPhotoCallback", [](const std::vector<std::string>& a) {
    // This result carries no code: its first argument is already the picture's path.
    MySocialManager::shareMySocialManager()->fbUserPhotoCallback(textArg(a, 0));
  });
}
