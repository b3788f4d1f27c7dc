#pragma once

#include <map>
#include <vector>

#include "tools/designer/BotRuns.h"
#include "tools/designer/LevelDraft.h"

namespace designer {

// Sets each level's target (score levels) or move limit (goods levels) from how the planner
// bot plays it, so that it wins on the planned number of seeds; simplifies a level the bot
// cannot finish, and loosens one that verifies below plan. Returns the planner's final plays.
class Tuner {
 public:
  static constexpr int kSeeds = 5;
  static constexpr int kMinWins = 3;

  explicit Tuner(BotRuns& runs) : runs_(runs) {}
  std::map<int, std::vector<Play>> tune(std::vector<LevelDraft>& levels);

  static std::vector<int> seeds();
  static int wins(const std::vector<Play>& plays);

  enum class Fit { Settled, TooHard, TooEasy };
  // From plays of the probe (an unreachable target, or a generous move limit): sets the level
  // up (Settled); or TooHard when the bot fell short on too many seeds; or TooEasy when a goods
  // level would give fewer moves than its floor (the level is then set up with the floor).
  static Fit settle(LevelDraft& level, const std::vector<Play>& probe, bool lastRound);
  // Makes a goods level harder within its own mechanics: one goods item more (up to four),
  // else one colour more. False when neither is left.
  static bool harden(LevelDraft& level);
  // True when the goods of a goods level come down with hardly a move on most seeds it wins (the
  // median): the first drop falls with the first balls, before the field is full.
  static bool playsItself(const std::vector<Play>& probe);

 private:
  static LevelDraft probeOf(const LevelDraft& level);
  static void simplify(LevelDraft& level);
  static void loosen(LevelDraft& level, const std::vector<Play>& plays);

  BotRuns& runs_;
};

}  // namespace designer
