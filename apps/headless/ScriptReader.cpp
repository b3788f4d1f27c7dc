/*
 * Filters a stream down to its command lines, counting skipped ones too.
 */
#include "apps/headless/ScriptReader.h"

namespace headless {

bool ScriptReader::next(std::string& line) {
  while (std::getline(in_, line)) {
    ++lineNumber_;
    // Cut before the blank test, or a lone "\r" would pass as a command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    return true;
  }
  return false;
}

}  // namespace headless
