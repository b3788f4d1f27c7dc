#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogSink gSink = nullptr;
}

void setLogSink(LogSink sink) {
  gSink = sink;
}

std::string quoteForLog(const std::string& value, std::size_t limit) {
  const bool cut = value.size() > limit;
  std::string out = "'";
  for (std::size_t i = 0; i < value.size() && i < limit; ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  }
  out += cut ? "...' (" + std::to_string(value.size()) + " bytes)" : "'";
  return out;
}

void logInfo(const std::string& message) {
  if (gSink) return gSink(false, message);
  std::fprintf(stderr, "[starveil] %s\n", message.c_str());
}

void logError(const std::string& message) {
  if (gSink) return gSink(true, message);
  std::fprintf(stderr, "[starveil] error: %s\n", message.c_str());
}

}  // namespace engine
