#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The native side's way to the host application: static methods looked up by class path,
// method name and signature, as through the phone's Java bridge. The desktop host registers
// them at start-up; a call to a method nobody registered is skipped so the caller can use its
// default. Arguments and results travel as text: ints in decimal, booleans as "true"/"false".
//
// The other way, the host calls the game's native entry points, which the game registers by
// class path and method name (as JNI's RegisterNatives does). The host never calls them inside
// the game's call: postNativeCall queues the call, and the Director delivers the queue at the
// start of the next frame; a call posted while the queue is delivered waits for the frame after.
// Main thread only.
class HostBridge {
 public:
  using Method = std::function<std::string(const std::vector<std::string>& args)>;

  struct StaticMethodInfo {
    std::string classPath;
    std::string methodName;
    std::string signature;
    Method method;
  };

  // Replaces an earlier registration of the same (class path, method, signature).
  static void registerStaticMethod(const std::string& classPath, const std::string& methodName,
                                   const std::string& signature, Method method);
  static void unregisterStaticMethod(const std::string& classPath, const std::string& methodName,
                                     const std::string& signature);
  static void unregisterAll();

  // False when no such method is registered.
  static bool getStaticMethodInfo(const std::string& classPath, const std::string& methodName,
                                  const std::string& signature, StaticMethodInfo& info);

  // Each returns false, leaving `result` untouched, when the method is missing.
  static bool callStaticVoidMethod(const std::string& classPath, const std::string& methodName,
                                   const std::string& signature, const std::vector<std::string>& args = {});
  static bool callStaticStringMethod(const std::string& classPath, const std::string& methodName,
                                     const std::string& signature, const std::vector<std::string>& args,
                                     std::string& result);
  static bool callStaticIntMethod(const std::string& classPath, const std::string& methodName,
                                  const std::string& signature, const std::vector<std::string>& args,
                                  int& result);
  static bool callStaticBoolMethod(const std::string& classPath, const std::string& methodName,
                                   const std::string& signature, const std::vector<std::string>& args,
                                   bool& result);

  // --- host to game ---
  using NativeMethod = std::function<void(const std::vector<std::string>& args)>;
  static void registerNativeMethod(const std::string& classPath, const std::string& methodName,
                                   NativeMethod method);
  static void unregisterNativeMethods();
  // Queues a call of the entry point; a call to an entry point nobody registered is dropped at
  // delivery with a log line.
  static void postNativeCall(const std::string& classPath, const std::string& methodName,
                             const std::vector<std::string>& args = {});
  static bool hasPendingNativeCalls();
  // Runs the calls queued before this delivery started, oldest first; the count run.
  static int deliverNativeCalls();
  // Forgets the queue (tests, a reset Director).
  static void dropPendingNativeCalls();

  // The text forms of arguments and results.
  static std::string toArg(int value) { return std::to_string(value); }
  static std::string toArg(bool value) { return value ? "true" : "false"; }
  static int toInt(const std::string& text);
  static bool toBool(const std::string& text);  // "true" or a non-zero number
};

}  // namespace engine
