#pragma once

#include <string>

namespace headless {

// What `--bot` was asked to do: which levels, how often, and the bounds that keep a run finite.
struct BotOptions {
  bool enabled = false;
  std::string mode;  // "greedy", the only player so far
  bool allLevels = false;
  bool useProps = false;
  int repeat = 1;
  // A level stops unfinished after this much game time, or once the bot made this many moves
  // (0: only the level's own limits) and the field came to rest.
  double maxSeconds = 900;
  int maxMoves = 0;
};

}  // namespace headless
