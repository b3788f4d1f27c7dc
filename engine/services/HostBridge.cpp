/*
 * Connects the game and its host by name, in both directions, with strings as arguments. Calls
 * towards the host look up a registered method by class, name and signature and run it at once.
 * Calls towards the game are queued by postNativeCall and run later by deliverNativeCalls, which
 * looks up their entry points at that moment. The two registries and the queue are static and
 * separate, so clearing one leaves the others as they were.
 */
#include "engine/services/HostBridge.h"

#include <climits>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

// A function-local static is built on first use, so registering works even from the initialiser of
// another global object.
std::map<Key, HostBridge::Method>& registry() {
  static std::map<Key, HostBridge::Method> methods;
  return methods;
}

// A copy of the method, so one that changes the registry while it runs stays alive.
bool find(const std::string& classPath, const std::string& methodName, const std::string& signature,
          HostBridge::Method& out) {
  auto it = registry().find(Key(classPath, methodName, signature));
  // An entry holding an empty method counts as missing, so callers never invoke an empty one.
  if (it == registry().end() || !it->second) return false;
  out = it->second;
  return true;
}

using NativeKey = std::pair<std::string, std::string>;

// Keyed without a signature, so a class and method name pair has one entry point.
std::map<NativeKey, HostBridge::NativeMethod>& natives() {
  static std::map<NativeKey, HostBridge::NativeMethod> methods;
  return methods;
}

// Holds its own copies, so the poster's strings may be gone by the time of delivery.
struct PendingCall {
  std::string classPath;
  std::string methodName;
  std::vector<std::string> args;
};

std::vector<PendingCall>& pendingCalls() {
  static std::vector<PendingCall> calls;
  return calls;
}

}  // namespace

void HostBridge::registerNativeMethod(const std::string& classPath, const std::string& methodName,
                                      NativeMethod method) {
  // Registering the same pair again replaces the former method.
  natives()[NativeKey(classPath, methodName)] = std::move(method);
}

void HostBridge::unregisterNativeMethods() {
  natives().clear();
}

void HostBridge::postNativeCall(const std::string& classPath, const std::string& methodName,
                                const std::vector<std::string>& args) {
  // Nothing is looked up yet: the entry point may still be registered between posting and
  // delivery.
  pendingCalls().push_back(PendingCall{classPath, methodName, args});
}

bool HostBridge::hasPendingNativeCalls() {
  return !pendingCalls().empty();
}

// Runs the queued calls in the order they were posted. The result counts the calls taken from the
// queue, including those without an entry point.
int HostBridge::deliverNativeCalls() {
  // Taken out first: what the calls post now belongs to the next frame.
  std::vector<PendingCall> calls;
  // The swap also keeps the loop's vector from growing under it. With two calls queued, of which
  // the first posts a third, this returns 2 and leaves the third queued. dropPendingNativeCalls no
  // longer reaches the calls taken here.
  calls.swap(pendingCalls());
  for (const PendingCall& call : calls) {
    // Looked up per call, so a method that registers or removes entry points affects the later
    // calls of the same round.
    auto it = natives().find(NativeKey(call.classPath, call.methodName));
    if (it == natives().end() || !it->second) {
      logError("host bridge: no native entry point " + call.classPath + "." + call.methodName);
      continue;
    }
    NativeMethod method = it->second;  // a copy: the call may change the registry
    method(call.args);
  }
  return static_cast<int>(calls.size());
}

void HostBridge::dropPendingNativeCalls() {
  pendingCalls().clear();
}

void HostBridge::registerStaticMethod(const std::string& classPath, const std::string& methodName,
                                      const std::string& signature, Method method) {
  // The signature is part of the key: overloads live side by side, while an identical key replaces
  // the former method.
  registry()[Key(classPath, methodName, signature)] = std::move(method);
}

void HostBridge::unregisterStaticMethod(const std::string& classPath, const std::string& methodName,
                                        const std::string& signature) {
  registry().erase(Key(classPath, methodName, signature));
}

void HostBridge::unregisterAll() {
  // Clears the host methods only; native entry points and queued calls stay.
  registry().clear();
}

bool HostBridge::getStaticMethodInfo(const std::string& classPath, const std::string& methodName,
                                     const std::string& signature, StaticMethodInfo& info) {
  Method method;
  // On false `info` is left unchanged. On success it holds its own copy of the method, which stays
  // callable after the registration is removed.
  if (!find(classPath, methodName, signature, method)) return false;
  info.classPath = classPath;
  info.methodName = methodName;
  info.signature = signature;
  info.method = std::move(method);
  return true;
}

bool HostBridge::callStaticVoidMethod(const std::string& classPath, const std::string& methodName,
                                      const std::string& signature, const std::vector<std::string>& args) {
  Method method;
  if (!find(classPath, methodName, signature, method)) return false;
  // The method's returned text is dropped; true says that it was found and run.
  method(args);
  return true;
}

bool HostBridge::callStaticStringMethod(const std::string& classPath, const std::string& methodName,
                                        const std::string& signature, const std::vector<std::string>& args,
                                        std::string& result) {
  Method method;
  if (!find(classPath, methodName, signature, method)) return false;
  result = method(args);
  return true;
}

// Methods answer in text, so this runs the string call and converts its answer. False means not
// found and leaves `result` alone; text that is no number still returns true, with 0.
bool HostBridge::callStaticIntMethod(const std::string& classPath, const std::string& methodName,
                                     const std::string& signature, const std::vector<std::string>& args,
                                     int& result) {
  std::string text;
  if (!callStaticStringMethod(classPath, methodName, signature, args, text)) return false;
  result = toInt(text);
  return true;
}

bool HostBridge::callStaticBoolMethod(const std::string& classPath, const std::string& methodName,
                                      const std::string& signature, const std::vector<std::string>& args,
                                      bool& result) {
  std::string text;
  if (!callStaticStringMethod(classPath, methodName, signature, args, text)) return false;
  result = toBool(text);
  return true;
}

// Reads a leading decimal number and ignores what follows: "12abc" gives 12, "" and "abc" give 0.
// Values outside int are clamped, not wrapped: "3000000000" gives 2147483647. strtoll itself stops
// at its own limits, so longer digit strings clamp too.
int HostBridge::toInt(const std::string& text) {
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool HostBridge::toBool(const std::string& text) {
  // Accepts exactly "true" or a non-zero number: "1" and "-1" are true, while "TRUE" and "yes"
  // convert to 0 and are false.
  return text == "true" || toInt(text) != 0;
}

}  // namespace engine
