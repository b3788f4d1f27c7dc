#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/designer/BotRuns.h"
#include "tools/designer/LevelDraft.h"
#include "tools/designer/Verification.h"

namespace designer {

using PlaysByLevel = std::map<int, std::vector<Play>>;

// What docs/levels.md and its plot are made of: the tuned levels, the planner's plays on the
// tuning seeds, and both bots on the fresh seeds of the verification.
struct ReportData {
  const std::vector<LevelDraft>& levels;
  const PlaysByLevel& tuning;
  const Verification& fresh;
  const PlaysByLevel& greedy;
  std::size_t tuningSeeds = 0;
  std::size_t wideTuningSeeds = 0;  // for the levels planned below Tuner::kWideBelow
};

// docs/levels.md: one row per level, its planned win rate beside the rate verified on fresh seeds
// with its 90 % interval; the totals and the rates by plan over the whole file.
std::string levelsReport(const ReportData& data, const std::string& plotName);

// The curve: the planned and the verified win rate over every level, the greedy bot's as dots and
// the planner's median moves, the star signs marked. Writes a PNG; false when Cairo could not.
bool writeCurvePlot(const std::string& path, const ReportData& data);

int medianMoves(const std::vector<Play>& plays);

}  // namespace designer
