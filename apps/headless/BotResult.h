#pragma once

#include <array>
#include <string>

#include "Classes/shell/GameConstants.h"
#include "apps/headless/JsonOut.h"

namespace headless {

// How one level went for the bot: the line it prints.
struct BotResult {
  int level = 0;
  std::string mode;   // the level's mode, e.g. "classic chains"
  std::string bot;    // the strategy that played it, e.g. "greedy"
  std::string path;   // "game-scene" or "bare-field"
  std::string error;  // the level could not be opened; nothing else is meaningful then
  int result = 0;     // 0 unfinished (a bound ran out), 1 failed, 2 won
  int score = 0;
  int stars = 0;
  int moves = 0;   // taps the field took as a move
  int misses = 0;  // taps that hit nothing
  // What was left of the level's frozen balls and goods when it stopped (level tuning reads it).
  int iceLeft = 0;
  int goodsLeft = 0;
  long frames = 0;
  double wallMs = 0;
  // The level's own move or clock limit had run out, yet no result came: a fault of the game.
  bool overdue = false;
  // Played with props on: the line tells how many of each were spent (indexed by prop type).
  bool withProps = false;
  std::array<int, kPropCount + 1> propsUsed{};

  double seconds() const;
  // level, mode, bot, result, score, stars, moves, seconds, frames, wallMs, then the details.
  Json toJson() const;
};

}  // namespace headless
