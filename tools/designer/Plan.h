#pragma once

#include <map>
#include <string>
#include <vector>

namespace designer {

// The mechanics a level can hold, as the plan names them.
enum class Mechanic { Ice1, Ice2, IceLoose, Eggs, Nets, Rocks, LovelyPet, EvilPet, BlackHole, Goods };

// One star sign of the plan: its levels, what grows over them and which mechanics it brings.
struct SignPlan {
  std::string name;  // the group's levelName: "baiyang"
  int first = 0, last = 0;
  int coloursFrom = 3, coloursTo = 4;  // colour count at the sign's first and last level
  int ballsFrom = 40, ballsTo = 46;
  int movesFrom = 20, movesTo = 26;  // move limit of moves levels (drop down is tuned)
  int secondsFrom = 45, secondsTo = 60;
  std::vector<std::string> containers;  // taken in turn
  std::vector<std::string> modes;       // "chains", "times", "drop", taken in turn
  std::vector<int> goodsRates;          // taken in turn by the goods levels
  int goodsFrom = 1, goodsTo = 3;       // goods items per goods level
  // Level index within the sign (1-based) -> the mechanics that level shows first (fresh).
  std::map<int, std::vector<Mechanic>> fresh;
  std::vector<int> hard;  // indexes of the hard levels; the next one is a breather
  // Planned win rates in percent: the sign's first three levels, a level that shows something
  // new and a breather (easy); an ordinary level; a hard one; the sign's last level.
  int rateEasy = 95, rateNormal = 90, rateHard = 80, rateLast = 75;
  int mixMax = 2;     // most mechanics mixed into an ordinary level
  int minMoves = -1;  // fewest moves a goods level may give; -1: the plan's own
  // Level index within the sign -> a score target it keeps while it plays to its plan (a level
  // many pictures and tests show).
  std::map<int, int> keptTargets;
};

struct Plan {
  std::vector<SignPlan> signs;
  std::vector<std::string> goodsSafe;  // containers where a goods item cannot lodge on a ledge
  int minMoves = 0;                    // fewest moves a goods level may give, unless a sign says otherwise
  // What a person is asked for at most: no level gives more moves or seconds than these.
  int maxMoves = 45;
  int maxSeconds = 120;
};

// Reads the plan text; on a fault returns false with `error` naming the line.
bool readPlan(const std::string& text, Plan& plan, std::string& error);

// The planned win rate, in percent, of the sign's level at `index` (1-based).
int plannedRate(const SignPlan& sign, int index);
// The planned rate of every level of the plan, by level number.
std::map<int, int> plannedRates(const Plan& plan);

const char* mechanicName(Mechanic m);
bool mechanicByName(const std::string& name, Mechanic& m);

}  // namespace designer
