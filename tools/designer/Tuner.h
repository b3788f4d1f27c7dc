#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tools/designer/BotRuns.h"
#include "tools/designer/LevelDraft.h"

namespace designer {

// Sets each level's target (score levels) or move limit (goods levels) from how the planner
// bot plays it on the tuning seeds, at the quantile that gives the level's planned win rate on
// seeds it never saw; simplifies a level the bot cannot finish, and loosens one that plays below
// plan on the tuning seeds. Returns the planner's final plays on them.
class Tuner {
 public:
  // The tuning seeds are 1..kTuningSeeds, and 1..kWideTuningSeeds for a level planned below
  // kWideBelow percent: a rate nearer the middle takes more plays to place as closely, and those
  // are the levels a check on ten seeds feels. Seeds drawn to verify a file start at kFreshFrom.
  static constexpr int kTuningSeeds = 40;
  static constexpr int kWideTuningSeeds = 100;
  static constexpr int kWideBelow = 90;
  static constexpr uint64_t kFreshFrom = 1000000;
  // No level is planned, or left, below this rate (percent).
  static constexpr int kLowestRate = 60;

  Tuner(BotRuns& runs, std::vector<int> seeds, std::vector<int> wideSeeds)
      : runs_(runs), seeds_(std::move(seeds)), wideSeeds_(std::move(wideSeeds)) {}
  std::map<int, std::vector<Play>> tune(std::vector<LevelDraft>& levels);

  static std::vector<int> tuningSeeds(int count = kTuningSeeds);
  static int wins(const std::vector<Play>& plays);
  // How many of `plays` tuning plays the level is set to win so that it wins `rate` percent of
  // fresh ones: a limit at the k-th best of n plays is beaten by a fresh play k/(n+1) of the time.
  static int plannedWins(int rate, std::size_t plays);

  enum class Fit { Settled, TooHard, TooEasy };
  // From plays of the probe (an unreachable target, or the most moves a level may give): sets
  // the level up (Settled); or TooHard when the bot fell short on too many seeds; or TooEasy when
  // a goods level would give fewer moves than its floor (the level is then set up with the floor).
  static Fit settle(LevelDraft& level, const std::vector<Play>& probe, bool lastRound);
  // Makes a goods level harder within its own mechanics: one goods item more (up to four),
  // else one colour more. False when neither is left.
  static bool harden(LevelDraft& level);
  // True when the goods of a goods level come down with hardly a move on most seeds it wins (the
  // median): the first drop falls with the first balls, before the field is full.
  static bool playsItself(const std::vector<Play>& probe);

 private:
  static LevelDraft probeOf(const LevelDraft& level);
  // One step easier; false when nothing was left to change.
  static bool simplify(LevelDraft& level);
  // The level with its mechanics gone and one goods item of the kind it keeps.
  static void bareForm(LevelDraft& level);
  // A lower target or more moves or seconds; false at the lowest, or the most a level may give.
  static bool loosen(LevelDraft& level, const std::vector<Play>& plays);

  // Plays every level on its own tuning seeds.
  std::map<int, std::vector<Play>> play(const std::vector<LevelDraft>& levels, const std::string& what);

  BotRuns& runs_;
  std::vector<int> seeds_, wideSeeds_;
};

}  // namespace designer
