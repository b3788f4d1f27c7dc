#pragma once

#include <istream>
#include <string>

namespace headless {

// Hands out a script's command lines one by one: blank lines and lines whose first visible
// character is '#' are skipped, a trailing carriage return (scripts written on Windows) is cut.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}
  // The next command line; false at the end of the script.
  bool next(std::string& line);
  // 1-based number of the line last returned by next().
  int lineNumber() const { return lineNumber_; }

 private:
  std::istream& in_;
  int lineNumber_ = 0;
};

}  // namespace headless
