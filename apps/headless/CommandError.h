#pragma once

#include <stdexcept>
#include <string>

namespace headless {

// A command that cannot run as written: its message becomes the answer's "error".
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace headless
