/*
 * Judges a level file by the plays a bot made of it, set against the win rates its plan promised.
 * The caller fills a Verification; plays and planned are both keyed by level number, and totals
 * and failing levels are worked out from them afresh on each call. summary() turns the same
 * figures into text and ends with the seeds in the form parseSeeds reads back. freshSeeds and
 * parseSeeds give seed lists without repeats, and wilson90 works on plain counts alone.
 */
#include "tools/designer/Verification.h"

#include <cmath>
#include <random>
#include <set>
#include <sstream>

#include "tools/designer/Tuner.h"

namespace designer {

int Verification::wins() const {
  int w = 0;
  for (const auto& [level, p] : plays) w += Tuner::wins(p);
  return w;
}

int Verification::playCount() const {
  int n = 0;
  for (const auto& [level, p] : plays) n += static_cast<int>(p.size());
  return n;
}

double Verification::promised() const {
  double sum = 0;
  for (const auto& [level, p] : plays) {
    const auto it = planned.find(level);
    // A level planned at 90 % and played 20 times adds 18. The sum stays fractional, since 95 % of
    // 10 plays is 9.5; a level with no planned rate adds nothing.
    if (it != planned.end()) sum += it->second / 100.0 * static_cast<double>(p.size());
  }
  return sum;
}

std::vector<int> Verification::below() const {
  std::vector<int> out;
  for (const auto& [level, p] : plays) {
    // Ten plays need 3 wins. The 1e-9 keeps a product rounded a hair above a whole number from
    // failing a level that has just enough.
    if (Tuner::wins(p) < kFewestShare * static_cast<double>(p.size()) - 1e-9) out.push_back(level);
  }
  return out;
}

bool Verification::totalHolds() const {
  const double promise = promised();
  // Too many wins miss the plan as too few do: with 200 promised, 190 to 210 hold. Without the
  // first test, no wins against no promise would count as a match.
  return promise > 0 && std::fabs(wins() - promise) <= kTotalTolerance * promise;
}

std::string Verification::summary() const {
  std::ostringstream out;
  const std::size_t perLevel = seeds.size();
  for (int level : below()) {
    const auto& p = plays.at(level);
    const auto it = planned.find(level);
    out << "level " << level << ": won " << Tuner::wins(p) << " of " << p.size();
    if (it != planned.end()) out << " (planned " << it->second << " %)";
    out << "\n";
  }
  const double promise = promised();
  const int won = wins(), total = playCount();
  out.setf(std::ios::fixed);
  out.precision(1);
  out << plays.size() << " levels on " << perLevel << " seeds: " << below().size() << " below "
      << static_cast<int>(std::ceil(kFewestShare * static_cast<double>(perLevel) - 1e-9)) << " of "
      << perLevel << "; won " << won << " of " << total << " plays (" << 100.0 * won / std::max(1, total)
      << " %), the plan promises " << promise << " (" << 100.0 * promise / std::max(1, total)
      << " %): " << (promise > 0 ? 100.0 * (won - promise) / promise : 0.0) << " % off, "
      << (totalHolds() ? "within" : "NOT within") << " " << static_cast<int>(kTotalTolerance * 100) << " %\n";
  out << "seeds: " << seedList(seeds) << "\n";
  return out.str();
}

std::vector<int> freshSeeds(int count) {
  std::random_device device;
  // Well clear of the tuning seeds, and of any seed plus a level number reaching them.
  std::uniform_int_distribution<int> pick(static_cast<int>(Tuner::kFreshFrom), 999999999);
  std::set<int> taken;
  std::vector<int> seeds;
  while (static_cast<int>(seeds.size()) < count) {
    const int s = pick(device);
    // A repeated draw is dropped and drawn again, so a level never gets the same play twice.
    if (taken.insert(s).second) seeds.push_back(s);
  }
  return seeds;
}

bool parseSeeds(const std::string& list, std::vector<int>& seeds, std::string& error) {
  seeds.clear();
  std::istringstream in(list);
  std::set<int> taken;
  for (std::string item; std::getline(in, item, ',');) {
    std::size_t used = 0;
    long long v = -1;
    try {
      v = std::stoll(item, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // "12x" stops after two characters and fails on its length; an empty item or a number too big
    // for stoll throws and arrives here with used at 0.
    if (used == 0 || used != item.size() || v < 0 || v > 999999999) {
      error = "--seeds takes numbers 0-999999999 separated by commas, not '" + item + "'";
      return false;
    }
    if (!taken.insert(static_cast<int>(v)).second) {
      error = "seed " + item + " is given twice";
      return false;
    }
    seeds.push_back(static_cast<int>(v));
  }
  if (seeds.empty()) error = "--seeds needs at least one seed";
  return !seeds.empty();
}

std::string seedList(const std::vector<int>& seeds) {
  std::string out;
  for (int s : seeds) out += (out.empty() ? "" : ",") + std::to_string(s);
  return out;
}

Interval wilson90(int wins, int plays) {
  if (plays <= 0) return {};
  constexpr double z = 1.6448536;
  // Ten wins of ten give about 0.79 to 1, where an interval built on p * (1 - p) alone would have
  // no width.
  const double n = plays, p = wins / n, z2 = z * z;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace designer
