#pragma once

#include <string>
#include <vector>

#include "tools/designer/Plan.h"

namespace designer {

// One pre-placed ball of a level, in container points.
struct Placed {
  int x = 0, y = 0;
  int type = 0;
  int colour = -1;  // -1: written empty (no colour)
};

// One level as the designer builds it, before and after tuning.
struct LevelDraft {
  int num = 0;
  std::string sign;
  std::string mode;  // the file's mode string
  std::vector<int> colours;
  int balls = 40;
  std::string map;
  int dropMin = 150, dropMax = 490, dropHeight = 680;
  int scoreTarget = 0;
  int limitChains = 0;
  int limitTimes = 0;
  int mascot = 0, gem = 0, plant = 0;
  int goodsRate = 0;
  std::vector<Placed> placed;
  std::vector<Mechanic> mechanics;  // what is placed, for the comment and the report
  bool fresh = false;               // the level shows a mechanic, or a mix, first
  std::vector<Mechanic> firstSeen;  // mechanics no earlier level had
  int plannedRate = 90;             // percent of plays the planner bot is planned to win
  int minMoves = 0;                 // a goods level gives at least these moves (a person's floor)
  int maxMoves = 45;                // no level gives more moves or seconds than these
  int maxSeconds = 120;
  int keptTarget = 0;  // a score target the level keeps while it plays to its plan (0: tuned)
  bool goods() const { return mascot + gem + plant > 0; }
};

// A short sentence of what the level does, for its comment in the file.
std::string describe(const LevelDraft& level);

}  // namespace designer
