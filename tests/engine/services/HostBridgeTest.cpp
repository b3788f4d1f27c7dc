/*
 * Exercises a registry of host methods that are found by class path, method name and signature
 * together. Each test registers lambdas that take their arguments as strings and answer with a
 * string, then calls them through typed wrappers that return whether a method was found and put
 * the converted result in an out parameter. The registry is static state shared by the tests, so
 * the fixture empties it after each one.
 */
#include "engine/services/HostBridge.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kUtils = "com/brisvale/tool/AppUtils";

class HostBridgeTest : public ::testing::Test {
 protected:
  // Some handlers capture locals of a test body by reference; left registered, they would refer to
  // variables that no longer exist.
  void TearDown() override { HostBridge::unregisterAll(); }
};

TEST_F(HostBridgeTest, MissingMethodsLeaveTheCallersDefault) {
  HostBridge::registerStaticMethod(kUtils, "isCnUser", "()Z",
                                   [](const auto&) { return std::string("true"); });
  HostBridge::StaticMethodInfo info;
  EXPECT_FALSE(HostBridge::getStaticMethodInfo(kUtils, "rateApp", "()V", info));
  EXPECT_FALSE(HostBridge::getStaticMethodInfo(kUtils, "isCnUser", "()V", info));  // the signature counts
  EXPECT_FALSE(HostBridge::getStaticMethodInfo("com/other/AppUtils", "isCnUser", "()Z", info));
  bool flag = false;
  EXPECT_FALSE(HostBridge::callStaticBoolMethod(kUtils, "networkStatus", "()Z", {}, flag));
  EXPECT_FALSE(flag);
  // 42 is not a value an int wrapper would produce by clearing its output, so a miss that wrote
  // anything would show.
  int number = 42;
  EXPECT_FALSE(HostBridge::callStaticIntMethod(kUtils, "missing", "()I", {}, number));
  EXPECT_EQ(number, 42);
  EXPECT_FALSE(HostBridge::callStaticVoidMethod(kUtils, "rateApp", "()V"));

  ASSERT_TRUE(HostBridge::getStaticMethodInfo(kUtils, "isCnUser", "()Z", info));
  EXPECT_EQ(info.methodName, "isCnUser");
  EXPECT_EQ(info.method({}), "true");
}

TEST_F(HostBridgeTest, ArgumentsAndResultsTravelAsText) {
  std::vector<std::string> seen;
  HostBridge::registerStaticMethod("com/brisvale/tool/wx/WeChatManager", "sendWXMsgImg",
                                   "(Ljava/lang/String;Ljava/lang/String;ZII)V", [&seen](const auto& args) {
                                     seen = args;
                                     return std::string();
                                   });
  EXPECT_TRUE(HostBridge::callStaticVoidMethod(
      "com/brisvale/tool/wx/WeChatManager", "sendWXMsgImg", "(Ljava/lang/String;Ljava/lang/String;ZII)V",
      {"share.jpg", "thumb.jpg", HostBridge::toArg(true), HostBridge::toArg(1234), HostBridge::toArg(-7)}));
  EXPECT_EQ(seen, (std::vector<std::string>{"share.jpg", "thumb.jpg", "true", "1234", "-7"}));

  const std::pair<const char*, bool> bools[] = {
      {"true", true}, {"1", true}, {"false", false}, {"0", false}, {"", false}};
  for (const auto& [text, expected] : bools) {
    // Registering the same triple again replaces the handler of the previous round.
    HostBridge::registerStaticMethod(kUtils, "networkStatus", "()Z",
                                     [t = std::string(text)](const auto&) { return t; });
    // Starts as the opposite of the expected value, so a call that left it untouched would fail,
    // also for the empty text, which must give false.
    bool result = !expected;
    EXPECT_TRUE(HostBridge::callStaticBoolMethod(kUtils, "networkStatus", "()Z", {}, result));
    EXPECT_EQ(result, expected) << text;
  }
}

TEST_F(HostBridgeTest, MethodMayUnregisterItselfWhileRunning) {
  int calls = 0;
  HostBridge::registerStaticMethod(kUtils, "once", "()V", [&calls](const auto&) {
    ++calls;
    // Removes the entry whose lambda is still running; the return below must still deliver its
    // text to the caller.
    HostBridge::unregisterStaticMethod(kUtils, "once", "()V");
    return std::string("done");
  });
  std::string result;
  EXPECT_TRUE(HostBridge::callStaticStringMethod(kUtils, "once", "()V", {}, result));
  EXPECT_EQ(result, "done");
  EXPECT_FALSE(HostBridge::callStaticVoidMethod(kUtils, "once", "()V"));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
