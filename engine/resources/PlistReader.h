#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

// Reads Apple XML property lists (dict, array, string, integer, real, true, false; date and data
// as their text) into Values, keeping dictionary entries in file order. A missing or malformed
// list reads as empty, with one log line naming the file.
class PlistReader {
 public:
  static ValueMap readMapFromFile(const std::string& fullPath);
  static ValueVector readVectorFromFile(const std::string& fullPath);
  // `name` only labels log lines. The root value, or none when the text is not a property list.
  static Value parse(const std::string& xml, const std::string& name);
  static ValueMap readMapFromString(const std::string& xml, const std::string& name);
};

}  // namespace engine
