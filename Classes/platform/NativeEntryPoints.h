#pragma once

// The functions the host calls back, exported with the names the phone's host looks up. The
// first two arguments are the host environment and class (null on the desktop); the payload is
// the third.
extern "C" {
void Java_com_brisvale_tool_MyScreenAdManager_nativeRewardFromVideo(void* env, void* clazz, int eggs);
void Java_com_brisvale_tool_MyScreenAdManager_nativeSetVGAvailableRewardAds(void* env, void* clazz, int flag);
void Java_com_brisvale_tool_MyScreenAdManager_nativeSetCBAvailableRewardAds(void* env, void* clazz, int flag);
void Java_com_brisvale_tool_MyScreenAdManager_nativePostNotificationToGame(void* env, void* clazz);
// A video that ended without a reward (closed early, failed to play).
void Java_com_brisvale_tool_MyScreenAdManager_nativeVideoNotRewarded(void* env, void* clazz);
void Java_com_brisvale_tool_MyAppWallManager_nativeOnUpdatePoint(void* env, void* clazz, int points);
void Java_com_brisvale_tool_wx_WeChatManager_nativeOnRewardWX(void* env, void* clazz, int code);
}

// Registers every entry point with the host bridge by class path and method name (the social
// kit's delegate results too), so the host reaches them as through the phone's bridge.
void registerNativeEntryPoints();
