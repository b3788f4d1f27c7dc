#pragma once

#include <ctime>
#include <string>

namespace host {

// The current UTC time in a strftime format (file names, line stamps).
inline std::string utcText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

}  // namespace host
