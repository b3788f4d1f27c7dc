#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine::testing {

// Captures the engine's log lines for the lifetime of the object (main thread only).
class LogCapture {
 public:
  LogCapture() {
    lines().clear();
    setLogSink([](bool, const std::string& m) { lines().push_back(m); });
  }
  ~LogCapture() { setLogSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  static std::vector<std::string>& lines() {
    static std::vector<std::string> captured;
    return captured;
  }
  std::size_t count() const { return lines().size(); }
  std::size_t countContaining(const std::string& needle) const {
    std::size_t n = 0;
    for (const auto& l : lines()) n += l.find(needle) != std::string::npos;
    return n;
  }
};

}  // namespace engine::testing
