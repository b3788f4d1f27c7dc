#pragma once

#include <string>

namespace headless {

// The players `--bot` knows: the largest group first, or the one that plans for the level's goal.
inline constexpr const char* kBotGreedy = "greedy";
inline constexpr const char* kBotPlanner = "planner";

// What `--bot` was asked to do: which levels, how often, and the bounds that keep a run finite.
struct BotOptions {
  bool enabled = false;
  std::string mode;  // kBotGreedy or kBotPlanner
  bool allLevels = false;
  bool useProps = false;
  // Stop a level as won the moment its goal is met (score, ice and goods can only move towards
  // it), without the bonus phase: for verifying a level file, where only the outcome counts.
  bool untilWon = false;
  int repeat = 1;
  // A level stops unfinished after this much game time, or once the bot made this many moves
  // (0: only the level's own limits) and the field came to rest.
  double maxSeconds = 900;
  int maxMoves = 0;
  // Each level's play is written here as a replay (empty: none).
  std::string recordDir;
};

}  // namespace headless
