#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/designer/BotRuns.h"
#include "tools/designer/LevelDraft.h"

namespace designer {

using PlaysByLevel = std::map<int, std::vector<Play>>;

// docs/levels.md: one row per level with both bots' wins of 5 and median scores.
std::string levelsReport(const std::vector<LevelDraft>& levels, const PlaysByLevel& planner,
                         const PlaysByLevel& greedy, const std::string& plotName);

// The curve: both bots' wins and the planner's median moves over every level, the star signs
// marked. Writes a PNG; false when Cairo could not write it.
bool writeCurvePlot(const std::string& path, const std::vector<LevelDraft>& levels,
                    const PlaysByLevel& planner, const PlaysByLevel& greedy);

int medianScore(const std::vector<Play>& plays);
int medianMoves(const std::vector<Play>& plays);

}  // namespace designer
