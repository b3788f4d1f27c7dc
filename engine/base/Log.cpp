/*
 * Sends each log line either to an installed sink, which then takes it alone, or to standard error
 * and the log file if one is open.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogSink gSink = nullptr;
std::FILE* gFile = nullptr;

void write(const char* prefix, const std::string& message) {
  std::fprintf(stderr, "[starveil] %s%s\n", prefix, message.c_str());
  if (gFile) {
    std::fprintf(gFile, "%s%s\n", prefix, message.c_str());
    std::fflush(gFile);
  }
}
}  // namespace

void setLogSink(LogSink sink) {
  gSink = sink;
}

std::string quoteForLog(const std::string& value, std::size_t limit) {
  const bool cut = value.size() > limit;
  std::string out = "'";
  for (std::size_t i = 0; i < value.size() && i < limit; ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    // The unsigned cast above keeps bytes from 0x80 up, as in UTF-8 text, from comparing as
    // negative and turning into '?'.
    out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  }
  // With a limit of 48, a 60-byte value ends in "...' (60 bytes)" after its first 48 bytes.
  out += cut ? "...' (" + std::to_string(value.size()) + " bytes)" : "'";
  return out;
}

bool setLogFile(const std::string& path) {
  // The old file is closed first, so a failed open leaves no log file at all.
  if (gFile) std::fclose(gFile);
  gFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  return path.empty() || gFile;
}

void logInfo(const std::string& message) {
  if (gSink) return gSink(false, message);
  write("", message);
}

void logError(const std::string& message) {
  if (gSink) return gSink(true, message);
  write("error: ", message);
}

}  // namespace engine
