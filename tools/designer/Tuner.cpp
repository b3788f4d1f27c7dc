#include "tools/designer/Tuner.h"

#include <algorithm>
#include <cmath>

namespace designer {

namespace {

constexpr int kUnreachable = 99999999;
// The round before the last probes a level still short of its plan in its bare form; the last
// settles it at the lowest rate if that is all it gives.
constexpr int kProbeRounds = 7;
constexpr int kVerifyRounds = 5;
// A goods level the bot wins within this many moves was won by the first drop, not by play.
constexpr int kMovesOfNoPlay = 2;
constexpr std::size_t kFewestGoodsColours = 4;  // a goods level is simplified down to this many

// The goods kind a simplified level keeps to the last: it turns with the level number.
int* simplestGoods(LevelDraft& level) {
  int* kinds[3] = {&level.plant, &level.gem, &level.mascot};
  return kinds[level.num % 3];
}

int down50(double v) {
  return std::max(300, static_cast<int>(std::floor(v / 50.0)) * 50);
}

bool timed(const LevelDraft& l) {
  return l.mode == "classic times";
}
bool scoreGoal(const LevelDraft& l) {
  return l.mode == "classic chains" || timed(l);
}

}  // namespace

std::vector<int> Tuner::tuningSeeds(int count) {
  std::vector<int> s;
  for (int i = 1; i <= count; ++i) s.push_back(i);
  return s;
}

int Tuner::plannedWins(int rate, std::size_t plays) {
  const auto n = static_cast<int>(plays);
  const int k = static_cast<int>(std::ceil(rate / 100.0 * (n + 1) - 1e-9));
  return std::clamp(k, 1, std::max(1, n));
}

int Tuner::wins(const std::vector<Play>& plays) {
  return static_cast<int>(
      std::count_if(plays.begin(), plays.end(), [](const Play& p) { return p.result == 2; }));
}

LevelDraft Tuner::probeOf(const LevelDraft& level) {
  LevelDraft probe = level;
  if (scoreGoal(level)) {
    probe.scoreTarget = kUnreachable;
  } else {
    // The most a level may give: a limit that ends up there plays exactly as the probe did.
    probe.limitChains = level.maxMoves;
    probe.scoreTarget = kUnreachable;  // stars only: no say in the goal
  }
  return probe;
}

Tuner::Fit Tuner::settle(LevelDraft& level, const std::vector<Play>& probe, bool lastRound) {
  const int k = plannedWins(level.plannedRate, probe.size());
  // Short of the plan, a level is simplified while rounds are left; at the end the lowest rate
  // will do.
  const int needed = lastRound ? plannedWins(kLowestRate, probe.size()) : k;
  if (scoreGoal(level)) {
    // A timed level also needs its ice gone when the clock stops.
    std::vector<int> scores;
    for (const Play& p : probe) {
      if (!timed(level) || p.iceLeft == 0) scores.push_back(p.score);
    }
    if (static_cast<int>(scores.size()) < needed) return Fit::TooHard;
    std::sort(scores.rbegin(), scores.rend());
    const int kth = scores[std::min<std::size_t>(k, scores.size()) - 1];
    // A kept target stays where the plan allows it: the check below lowers it if it plays short.
    level.scoreTarget = level.keptTarget > 0 ? level.keptTarget : down50(kth);
    return Fit::Settled;
  }
  std::vector<int> moves, scores;
  for (const Play& p : probe) {
    if (p.result == 2) moves.push_back(p.moves), scores.push_back(p.score);
  }
  if (static_cast<int>(moves.size()) < needed) return Fit::TooHard;
  std::sort(moves.begin(), moves.end());
  std::sort(scores.begin(), scores.end());
  const int kth = moves[std::min<std::size_t>(k, moves.size()) - 1];
  // One move to spare: the last moves of a tight level are played a little differently (at the
  // most a level may give, it plays as the probe did).
  const int limit = std::min(kth + 1, level.maxMoves);
  level.limitChains = std::max(limit, level.minMoves);
  level.scoreTarget = down50(scores[scores.size() / 2] * 0.7);
  return limit < level.minMoves ? Fit::TooEasy : Fit::Settled;
}

bool Tuner::playsItself(const std::vector<Play>& probe) {
  std::vector<int> moves;
  for (const Play& p : probe) {
    if (p.result == 2) moves.push_back(p.moves);
  }
  if (moves.empty()) return false;
  std::sort(moves.begin(), moves.end());
  return moves[moves.size() / 2] <= kMovesOfNoPlay;
}

bool Tuner::harden(LevelDraft& level) {
  constexpr int kMostGoods = 4;
  if (level.mascot + level.gem + level.plant < kMostGoods) {
    // The kind with the fewest items gets one more, so the sign's kinds all keep showing.
    int* kinds[3] = {&level.mascot, &level.gem, &level.plant};
    int* fewest = kinds[0];
    for (int* k : kinds) {
      if (*k < *fewest) fewest = k;
    }
    ++*fewest;
    // A rate other than 0 and 1 drops only once, one or two items: more could never all come down.
    if (level.goodsRate > 1) level.goodsRate = 0;
    return true;
  }
  if (level.colours.size() < 6) {
    int next = 0;
    while (std::find(level.colours.begin(), level.colours.end(), next) != level.colours.end()) ++next;
    level.colours.push_back(next);
    std::sort(level.colours.begin(), level.colours.end());
    return true;
  }
  return false;
}

bool Tuner::simplify(LevelDraft& level) {
  // Fewer goods first, then the last mechanic's balls go. The kind kept to the last turns with
  // the level number, so the simplified levels of a sign still show all of its goods.
  if (level.goods() && level.mascot + level.gem + level.plant > 1) {
    int* kinds[3] = {&level.plant, &level.gem, &level.mascot};
    int* keep = simplestGoods(level);
    for (int* k : kinds) {
      if (k != keep && *k > 0) {
        --*k;
        return true;
      }
    }
    --*keep;
    return true;
  }
  if (!level.placed.empty()) {
    const int type = level.placed.back().type;
    while (!level.placed.empty() && level.placed.back().type == type) level.placed.pop_back();
    if (!level.mechanics.empty()) level.mechanics.pop_back();
    return true;
  }
  // A goods item on a full container of many colours may never come down: bigger groups
  // (one colour fewer) clear the balls beneath it sooner.
  if (level.goods() && level.colours.size() > kFewestGoodsColours) {
    level.colours.pop_back();
    return true;
  }
  // Nothing left to take: more time or moves, as far as a person is asked for.
  const int before = timed(level) ? level.limitTimes : level.limitChains;
  if (timed(level)) {
    level.limitTimes = std::min(level.limitTimes + 15, level.maxSeconds);
  } else {
    level.limitChains = std::min(level.limitChains + 5, level.maxMoves);
  }
  return before != (timed(level) ? level.limitTimes : level.limitChains);
}

void Tuner::bareForm(LevelDraft& level) {
  level.placed.clear();
  level.mechanics.clear();
  const bool goods = level.goods();
  level.mascot = level.gem = level.plant = 0;
  if (goods) *simplestGoods(level) = 1;
  if (level.goods() && level.colours.size() > kFewestGoodsColours) level.colours.resize(kFewestGoodsColours);
  if (!level.goods() && !scoreGoal(level)) *simplestGoods(level) = 1;
}

bool Tuner::loosen(LevelDraft& level, const std::vector<Play>& plays) {
  // A timed level lost to ice left on the field needs time, not a lower target.
  const bool iceLost =
      std::any_of(plays.begin(), plays.end(), [](const Play& p) { return p.result != 2 && p.iceLeft > 0; });
  if (timed(level) && iceLost && level.limitTimes < level.maxSeconds) {
    level.limitTimes = std::min(level.limitTimes + 6, level.maxSeconds);
    return true;
  }
  if (scoreGoal(level)) {
    const int before = level.scoreTarget;
    level.scoreTarget = down50(level.scoreTarget * 0.9);
    return level.scoreTarget != before;
  }
  const int before = level.limitChains;
  level.limitChains = std::min(level.limitChains + 2, level.maxMoves);
  return level.limitChains != before;
}

std::map<int, std::vector<Play>> Tuner::play(const std::vector<LevelDraft>& levels, const std::string& what) {
  std::vector<LevelDraft> narrow, wide;
  for (const LevelDraft& l : levels) (l.plannedRate < kWideBelow ? wide : narrow).push_back(l);
  std::map<int, std::vector<Play>> plays;
  if (!narrow.empty()) plays = runs_.play(narrow, "planner", seeds_, what);
  if (!wide.empty())
    plays.merge(runs_.play(wide, "planner", wideSeeds_,
                           what + ", levels below " + std::to_string(kWideBelow) + " %"));
  return plays;
}

std::map<int, std::vector<Play>> Tuner::tune(std::vector<LevelDraft>& levels) {
  std::vector<std::size_t> open(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) open[i] = i;
  // A goods level that gave fewer moves than its floor is hardened; its last easier form, set up
  // with the floor, is kept in case the harder one is beyond the plan. A goods level simplified
  // keeps its harder form and that form's plays, in case the simpler one plays itself.
  using Form = std::pair<LevelDraft, std::vector<Play>>;  // a level and its probe
  std::map<std::size_t, Form> easier, harder;
  // Of a level too hard for its plan and the form one step easier: the harder one when the
  // easier is won before a real move (the goods come down with the first balls) and the harder
  // misses the plan by a fifth of the plays at most; it is then set up for what it gives.
  auto keepHarder = [](LevelDraft& level, const std::vector<Play>& probe, const Form& easierForm) {
    const int planned = plannedWins(level.plannedRate, probe.size());
    const int fewest = plannedWins(kLowestRate, probe.size());
    if (!playsItself(easierForm.second) ||
        wins(probe) < std::max(fewest, planned - static_cast<int>(probe.size()) / 5))
      return false;
    settle(level, probe, true);
    return true;
  };
  for (int round = 1; round <= kProbeRounds && !open.empty(); ++round) {
    std::vector<LevelDraft> probes;
    for (std::size_t i : open) probes.push_back(probeOf(levels[i]));
    const auto plays = play(probes, "probe " + std::to_string(round));
    std::vector<std::size_t> again;
    for (std::size_t i : open) {
      const bool lastRound = round == kProbeRounds;
      const std::vector<Play>& probe = plays.at(levels[i].num);
      const Fit fit = settle(levels[i], probe, lastRound);
      if (fit == Fit::Settled) continue;
      if (fit == Fit::TooEasy) {
        if (const auto h = harder.find(i); h != harder.end()) {
          // One step harder was short of the plan: that one, or this one with the floor.
          LevelDraft hard = h->second.first;
          if (keepHarder(hard, h->second.second, {levels[i], probe})) levels[i] = hard;
          continue;
        }
        if (lastRound) continue;
        easier[i] = {levels[i], probe};
        if (harden(levels[i])) again.push_back(i);
        continue;
      }
      if (const auto e = easier.find(i); e != easier.end()) {
        if (!keepHarder(levels[i], probe, e->second)) levels[i] = e->second.first;
        continue;
      }
      if (lastRound) continue;  // given generous limits below
      if (round == kProbeRounds - 1) {
        // One round left: the bare level, the easiest it can be.
        bareForm(levels[i]);
        again.push_back(i);
        continue;
      }
      // A harder form that plays itself as well is no level to go back to.
      if (levels[i].goods() && !playsItself(probe)) harder[i] = {levels[i], probe};
      simplify(levels[i]);
      again.push_back(i);
    }
    open = again;
  }
  // A level still unsettled gets generous limits; the check below loosens it further.
  for (std::size_t i : open) {
    if (scoreGoal(levels[i])) {
      levels[i].scoreTarget = 1000;
    } else {
      levels[i].limitChains = levels[i].maxMoves;
      levels[i].scoreTarget = 1000;
    }
  }

  // The levels as they will be written, played on the tuning seeds: one short of its plan is
  // loosened; one that cannot be (a goods level at the most moves) is simplified and probed again.
  std::map<int, std::vector<Play>> final;
  std::vector<LevelDraft> check = levels;
  for (int round = 1; round <= kVerifyRounds && !check.empty(); ++round) {
    const auto plays = play(check, "check " + std::to_string(round));
    std::vector<LevelDraft> again;
    std::vector<std::size_t> reprobe;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      LevelDraft& l = levels[i];
      auto it = plays.find(l.num);
      if (it == plays.end()) continue;
      final[l.num] = it->second;
      if (wins(it->second) >= plannedWins(l.plannedRate, it->second.size()) || round == kVerifyRounds)
        continue;
      if (loosen(l, it->second)) {
        again.push_back(l);
      } else if (simplify(l)) {
        reprobe.push_back(i);
      }
    }
    if (!reprobe.empty()) {
      std::vector<LevelDraft> probes;
      for (std::size_t i : reprobe) probes.push_back(probeOf(levels[i]));
      const auto probed = play(probes, "probe again " + std::to_string(round));
      for (std::size_t i : reprobe) {
        if (settle(levels[i], probed.at(levels[i].num), true) == Fit::TooHard)
          levels[i].limitChains = levels[i].maxMoves;
        again.push_back(levels[i]);
      }
    }
    check = again;
  }
  return final;
}

}  // namespace designer
