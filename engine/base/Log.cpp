#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogSink gSink = nullptr;
}

void setLogSink(LogSink sink) {
  gSink = sink;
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
