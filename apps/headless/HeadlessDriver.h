#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "apps/headless/CommandRunner.h"

namespace headless {

// Reads a script line by line and writes one JSON answer line per command, until the script
// ends or says `quit`. Error answers carry the script's line number.
class HeadlessDriver {
 public:
  // Every command of the script; the number of error answers.
  int run(std::istream& script, std::ostream& answers);
  // One command outside a script (start-up options, tests); `ok` says whether it succeeded.
  std::string answer(const std::string& line, bool* ok = nullptr);

  CommandRunner& runner() { return runner_; }

 private:
  CommandRunner runner_;
};

}  // namespace headless
