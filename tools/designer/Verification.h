#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/designer/BotRuns.h"

namespace designer {

// A level file played on seeds its tuning never saw, each level against its planned win rate.
struct Verification {
  // A level passes when it is won on at least this share of its plays (3 of 10).
  static constexpr double kFewestShare = 0.3;
  // The wins over the whole file stay within this share of what the plan promises.
  static constexpr double kTotalTolerance = 0.05;

  std::vector<int> seeds;
  std::map<int, std::vector<Play>> plays;  // level number -> one play per seed
  std::map<int, int> planned;              // level number -> planned win rate in percent

  int wins() const;
  int playCount() const;
  // Wins the plan promises over the same plays.
  double promised() const;
  // Levels won on fewer than kFewestShare of their plays.
  std::vector<int> below() const;
  bool totalHolds() const;
  bool passes() const { return below().empty() && totalHolds() && !plays.empty(); }
  // What a person reads at the end of a run: the seeds, every level below, the totals.
  std::string summary() const;
};

// Seeds drawn now (from the system's random source) from Tuner::kFreshFrom up, all different.
std::vector<int> freshSeeds(int count);
// "1000417,2000233,..." -> the seeds; false with `error` on anything else.
bool parseSeeds(const std::string& list, std::vector<int>& seeds, std::string& error);
std::string seedList(const std::vector<int>& seeds);

// The 90 % Wilson score interval of a rate seen as `wins` of `plays`.
struct Interval {
  double low = 0, high = 1;
};
Interval wilson90(int wins, int plays);

}  // namespace designer
