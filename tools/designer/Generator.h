#pragma once

#include <cstdint>
#include <vector>

#include "tools/designer/LevelDraft.h"
#include "tools/designer/Plan.h"

namespace designer {

// Builds every level of the plan, untuned: mode, container, colours, mechanics and where their
// balls stand, the planned win rate and the limits. The same plan and seed give the same levels.
std::vector<LevelDraft> generateLevels(const Plan& plan, uint64_t seed);

}  // namespace designer
