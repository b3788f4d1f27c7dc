#pragma once

#include "tools/baker/BakeContext.h"

#include <string>
#include <vector>

namespace baker {

// Turns the records of a bake into docs/assets.md: every baked file and who uses it.
class AssetsDoc {
 public:
  static std::string markdown(const std::vector<BakeContext::Record>& records, const std::string& notes);
};

}  // namespace baker
