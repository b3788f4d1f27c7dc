#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "apps/headless/BotOptions.h"

namespace headless {

// The levels a bot run plays: every level of the level file, or the one asked for. Empty with
// `error` set when there is nothing to play.
std::vector<int> botLevels(const BotOptions& options, int level, std::string& error);

// Plays every level `repeat` times, one JSON line each. Level n of pass r is seeded with
// seed + n + 1000 * r. 0 when every level was opened and none is overdue, 1 otherwise.
int runBot(const BotOptions& options, const std::vector<int>& levels, uint64_t seed, std::ostream& out);

}  // namespace headless
