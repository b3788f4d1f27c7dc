#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "apps/replay/Replay.h"

namespace replay {

// One level play as the bot's result line puts it: level, mode, who played ("player" in the
// window, "replay" for a replay), result, score, stars, moves, seconds of game time and steps.
nlohmann::ordered_json outcomeLine(int level, const std::string& player, const Outcome& outcome);

}  // namespace replay
