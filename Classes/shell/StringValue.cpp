#include "Classes/shell/StringValue.h"

#include <atomic>
#include <mutex>

#include "engine/services/Device.h"

namespace {

// Double-checked once-only guard: the device is asked exactly once even when two threads make
// the first call together, and (unlike std::call_once) tests can reset it.
std::atomic<bool> gDecided{false};
bool gChinese = false;
std::mutex gMutex;

}  // namespace

bool StringValue::isChinese() {
  if (!gDecided.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gDecided.load(std::memory_order_relaxed)) {
      gChinese = engine::Device::getPreferredLanguage({engine::LanguageType::English,
                                                        engine::LanguageType::Chinese}) ==
                 engine::LanguageType::Chinese;
      gDecided.store(true, std::memory_order_release);
    }
  }
  return gChinese;
}

void StringValue::resetLanguageForTests() {
  std::lock_guard<std::mutex> lock(gMutex);
  gDecided.store(false, std::memory_order_release);
}

const char* StringValue::str() const {
  return isChinese() ? chinese_ : english_;
}
