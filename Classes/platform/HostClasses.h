#pragma once

// The host's classes as the bridge names them, and the signatures of their methods. The host
// registers the same names; nothing else ties the two sides together.
namespace HostClasses {

constexpr const char* kAppUtils = "com/brisvale/tool/AppUtils";
constexpr const char* kScreenAdManager = "com/brisvale/tool/MyScreenAdManager";
constexpr const char* kAppWallManager = "com/brisvale/tool/MyAppWallManager";
constexpr const char* kWeChatManager = "com/brisvale/tool/wx/WeChatManager";
// The social and analytics kits, reached the same way.
constexpr const char* kSocialKit = "com/ezibyte/social/EziSocialManager";
constexpr const char* kAnalyticsKit = "com/umeng/analytics/MobClickCpp";

constexpr const char* kVoid = "()V";
constexpr const char* kBool = "()Z";
constexpr const char* kIntVoid = "(I)V";
constexpr const char* kStringVoid = "(Ljava/lang/String;)V";
constexpr const char* kWXMsg = "(Ljava/lang/String;Ljava/lang/String;Z)V";
constexpr const char* kWXMsgImg = "(Ljava/lang/String;Ljava/lang/String;ZII)V";
// Wall post: title, caption, description, message, picture address, link address.
constexpr const char* kWallPost =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;)V";
constexpr const char* kBoolVoid = "(Z)V";
// Analytics: key and channel; item, amount, price; amount and source; item, amount, price, source.
constexpr const char* kStartWithAppkey = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kItemFlow = "(Ljava/lang/String;ID)V";
constexpr const char* kBonus = "(DI)V";
constexpr const char* kItemBonus = "(Ljava/lang/String;IDI)V";

}  // namespace HostClasses
