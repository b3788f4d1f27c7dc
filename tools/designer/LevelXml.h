#pragma once

#include <string>
#include <vector>

#include "tools/designer/LevelDraft.h"

namespace designer {

// The level file the game reads: one group per star sign, levels in number order, each with a
// comment saying what it does. Only what is placed is written: no property the reader ignores.
std::string levelsXml(const std::vector<LevelDraft>& levels);

}  // namespace designer
