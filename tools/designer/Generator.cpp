/*
 * Turns a plan into level drafts, sign by sign, with values that move from each sign's start
 * figures to its end figures. For each level it settles mode, colours, container and goals, and
 * then places the special balls, which need the container's room and the level's colours. The list
 * of known mechanics runs on across signs, so a level mixes only what an earlier one introduced.
 * Every random draw comes from one generator seeded once, so adding, dropping or moving a draw
 * changes what is drawn after it.
 */
#include "tools/designer/Generator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/baker/common/SeededRandom.h"
#include "tools/designer/ContainerSlots.h"

namespace designer {

namespace {

using Random = baker::SeededRandom;

constexpr int kBallTypeNormal = 100, kIce1 = 200, kIce2 = 201, kIceLoose = 202, kEgg = 300, kNet = 301,
              kRock = 302, kLovely = 600, kEvil = 601, kHole = 602;
// Placed balls keep this far apart, so none starts inside another.
constexpr int kApart = 78;

// Rounds to the nearest whole number, halves away from zero, and also runs downwards: from 40 to
// 25 at t = 0.5 is 32.5, which gives 33.
int lerp(int a, int b, double t) {
  return static_cast<int>(std::lround(a + (b - a) * t));
}

// Any text other than "times" and "drop" counts as chains.
std::string modeName(const std::string& planMode) {
  if (planMode == "times") return "classic times";
  if (planMode == "drop") return "drop down";
  return "classic chains";
}

// The heights where each kind stands: nailed and fixed kinds low, where groups form round them.
void bandOf(Mechanic m, int& low, int& high) {
  switch (m) {
    case Mechanic::Ice1:
    case Mechanic::Ice2:
    case Mechanic::Nets:
      low = 90, high = 330;
      return;
    case Mechanic::Rocks:
      low = 120, high = 380;
      return;
    case Mechanic::LovelyPet:
    case Mechanic::EvilPet:
      low = 220, high = 440;
      return;
    case Mechanic::BlackHole:
      low = 260, high = 460;
      return;
    default:
      low = 90, high = 440;
      return;
  }
}

// Finds spots for special balls in one container. It keeps references, so the room and the
// generator must outlive it; the balls already standing are read from the level, which keeps the
// distance between different mechanics too.
class Placer {
 public:
  Placer(const ContainerRoom& room, Random& random) : room_(room), random_(random) {}

  bool place(LevelDraft& level, int type, int colour, Mechanic m) {
    int low = 0, high = 0;
    bandOf(m, low, high);
    // All free points are gathered first and one is drawn, so a placement costs a single draw with
    // no retries. A full band returns false without drawing.
    std::vector<ContainerRoom::Point> free;
    for (const auto& p : room_.inside) {
      // Whole 20-point steps only: fewer near-copies, easier to read in the file.
      if (p.y < low || p.y > high || p.x % 20 || p.y % 20) continue;
      bool apart = true;
      for (const Placed& q : level.placed) {
        const int dx = q.x - p.x, dy = q.y - p.y;
        // Compares squares, 78 x 78 = 6084. On the 20-point grid, a step of 80 across (6400) is
        // far enough, while 60 across and 40 up (5200) is too close.
        if (dx * dx + dy * dy < kApart * kApart) apart = false;
      }
      if (apart) free.push_back(p);
    }
    if (free.empty()) return false;
    const auto& p = free[random_.below(static_cast<uint32_t>(free.size()))];
    level.placed.push_back({p.x, p.y, type, colour});
    return true;
  }

 private:
  const ContainerRoom& room_;
  Random& random_;
};

int countFor(Mechanic m, double t, Random& r) {
  switch (m) {
    case Mechanic::Ice1:
    case Mechanic::Ice2:
    case Mechanic::IceLoose:
      // Two or three at the start of a sign and four or five at its end.
      return 2 + static_cast<int>(r.below(2)) + lerp(0, 2, t);
    case Mechanic::Eggs:
      return 2 + static_cast<int>(r.below(3));
    case Mechanic::Nets:
      return 2 + static_cast<int>(r.below(2));
    case Mechanic::Rocks:
      return 1 + static_cast<int>(r.below(3));
    default:
      return 1;
  }
}

int typeFor(Mechanic m) {
  switch (m) {
    case Mechanic::Ice1:
      return kIce1;
    case Mechanic::Ice2:
      return kIce2;
    case Mechanic::IceLoose:
      return kIceLoose;
    case Mechanic::Eggs:
      return kEgg;
    case Mechanic::Nets:
      return kNet;
    case Mechanic::Rocks:
      return kRock;
    case Mechanic::LovelyPet:
      return kLovely;
    case Mechanic::EvilPet:
      return kEvil;
    case Mechanic::BlackHole:
      return kHole;
    default:
      return kBallTypeNormal;
  }
}

// Tries to place the drawn number of balls, but a crowded band may take fewer. The mechanic is
// listed on the level only if at least one ball found room.
void placeMechanic(LevelDraft& level, Mechanic m, double t, Placer& placer, Random& r) {
  const int n = countFor(m, t, r);
  const int type = typeFor(m);
  const bool coloured =
      m == Mechanic::Ice1 || m == Mechanic::Ice2 || m == Mechanic::IceLoose || m == Mechanic::Nets;
  int placed = 0;
  for (int k = 0; k < n; ++k) {
    // Coloured kinds take one of the level's own colours; the others carry -1. The draw happens
    // before the search for a spot, so it is spent even when there is no room.
    const int colour = coloured ? level.colours[r.below(static_cast<uint32_t>(level.colours.size()))] : -1;
    placed += placer.place(level, type, colour, m);
  }
  if (placed > 0) level.mechanics.push_back(m);
}

// Goods of a goods level: the kinds go round so every kind of the sign shows.
void setGoods(LevelDraft& level, int goodsIndex, int total) {
  int counts[3] = {0, 0, 0};
  // With goodsIndex 1 and total 4 the kinds come as 1, 2, 0, 1, so one mascot, two gems and one
  // plant. Because the start moves on with goodsIndex, even levels with a single item go through
  // all three kinds.
  for (int k = 0; k < total; ++k) ++counts[(goodsIndex + k) % 3];
  level.mascot = counts[0];
  level.gem = counts[1];
  level.plant = counts[2];
}

}  // namespace

std::vector<LevelDraft> generateLevels(const Plan& plan, uint64_t seed) {
  Random random(seed);
  const auto& rooms = containerRooms();
  std::vector<LevelDraft> levels;
  std::vector<Mechanic> known;  // introduced by an earlier level
  for (const SignPlan& sign : plan.signs) {
    const int n = sign.last - sign.first + 1;
    int goodsIndex = 0, containerTurn = 0, safeTurn = 0;
    std::vector<std::string> safe;
    // Levels with goods use only containers from goodsSafe: those the sign itself has, or the
    // plan's whole list if it has none. That list must not be empty when a drop level is planned,
    // because its size is a divisor below.
    for (const std::string& c : sign.containers) {
      if (std::find(plan.goodsSafe.begin(), plan.goodsSafe.end(), c) != plan.goodsSafe.end())
        safe.push_back(c);
    }
    if (safe.empty()) safe = plan.goodsSafe;
    for (int i = 1; i <= n; ++i) {
      // Runs from 0 at the sign's first level to 1 at its last; a sign with one level stays at 0,
      // which avoids dividing by zero.
      const double t = n > 1 ? static_cast<double>(i - 1) / (n - 1) : 0;
      LevelDraft level;
      level.num = sign.first + i - 1;
      level.sign = sign.name;
      // fresh is keyed by the place within the sign, counted from 1, not by the level number.
      const auto freshIt = sign.fresh.find(i);
      const std::vector<Mechanic> fresh =
          freshIt == sign.fresh.end() ? std::vector<Mechanic>{} : freshIt->second;
      level.fresh = !fresh.empty();
      const bool freshGoods = std::find(fresh.begin(), fresh.end(), Mechanic::Goods) != fresh.end();
      // A level that introduces goods must be a drop level; the others go round the sign's modes,
      // which must not be empty.
      std::string mode = freshGoods ? "drop" : sign.modes[(i - 1) % sign.modes.size()];
      if (mode == "drop" && !freshGoods &&
          std::find(known.begin(), known.end(), Mechanic::Goods) == known.end())
        mode = "chains";  // goods are not shown yet
      level.mode = modeName(mode);

      // Only six colours exist, so the upper bound keeps the draws below from emptying the list.
      const int colourCount = std::clamp(lerp(sign.coloursFrom, sign.coloursTo, t), 2, 6);
      std::vector<int> all = {0, 1, 2, 3, 4, 5};
      for (int k = 0; k < colourCount; ++k) {
        const uint32_t pick = random.below(static_cast<uint32_t>(all.size()));
        level.colours.push_back(all[pick]);
        // A drawn colour leaves the list, so none comes twice.
        all.erase(all.begin() + pick);
      }
      std::sort(level.colours.begin(), level.colours.end());
      level.balls = lerp(sign.ballsFrom, sign.ballsTo, t);

      // Drop levels and the others count their turns apart, so neither kind makes the other skip a
      // container.
      if (mode == "drop") {
        level.map = safe[safeTurn++ % safe.size()];
      } else {
        level.map = sign.containers[containerTurn++ % sign.containers.size()];
      }
      // Throws std::out_of_range for a container that has no measured room.
      const ContainerRoom& room = rooms.at(level.map);
      level.dropMin = room.dropMin;
      level.dropMax = room.dropMax;
      level.dropHeight = room.dropHeight;

      if (mode == "drop") {
        setGoods(level, goodsIndex, std::max(1, lerp(sign.goodsFrom, sign.goodsTo, t)));
        level.goodsRate = sign.goodsRates.empty() ? 0 : sign.goodsRates[goodsIndex % sign.goodsRates.size()];
        // A rate other than 0 and 1 drops once, one or two items: more could never all come down.
        if (level.goodsRate > 1 && level.mascot + level.gem + level.plant > 1) level.goodsRate = 0;
        // Counts this sign's drop levels only, moving both the first kind of goods and the rate on
        // for the next one.
        ++goodsIndex;
        level.minMoves = sign.minMoves;
        level.limitChains = lerp(sign.movesFrom, sign.movesTo, t);
      } else if (mode == "times") {
        level.limitTimes = lerp(sign.secondsFrom, sign.secondsTo, t);
      } else {
        level.limitChains = lerp(sign.movesFrom, sign.movesTo, t);
      }

      // What stands in the container: the fresh mechanics alone, else a mix of known ones.
      std::vector<Mechanic> chosen;
      for (Mechanic m : fresh) {
        if (m != Mechanic::Goods) chosen.push_back(m);
      }
      // A level that introduces only goods counts as fresh too, so its container gets no special
      // balls.
      if (!level.fresh) {
        std::vector<Mechanic> pool;
        for (Mechanic m : known) {
          if (m != Mechanic::Goods) pool.push_back(m);
        }
        // Draws 0 to mixMax mechanics; each one drawn leaves the pool, so none repeats, and a
        // small pool ends the loop early.
        int k = static_cast<int>(random.below(static_cast<uint32_t>(sign.mixMax + 1)));
        while (k-- > 0 && !pool.empty()) {
          const uint32_t pick = random.below(static_cast<uint32_t>(pool.size()));
          chosen.push_back(pool[pick]);
          pool.erase(pool.begin() + pick);
        }
      }
      Placer placer(room, random);
      for (Mechanic m : chosen) placeMechanic(level, m, t, placer, random);
      // Goods are never placed as balls, so placeMechanic does not list them and they are added
      // here.
      if (freshGoods) level.mechanics.insert(level.mechanics.begin(), Mechanic::Goods);
      // Done after the mode and the mix are chosen, so a mechanic can be mixed in from the next
      // level on. One that is already known is not marked as first seen again.
      for (Mechanic m : fresh) {
        if (std::find(known.begin(), known.end(), m) != known.end()) continue;
        known.push_back(m);
        level.firstSeen.push_back(m);
      }

      level.plannedRate = plannedRate(sign, i);
      if (const auto kept = sign.keptTargets.find(i); kept != sign.keptTargets.end())
        level.keptTarget = kept->second;
      level.maxMoves = plan.maxMoves;
      level.maxSeconds = plan.maxSeconds;
      levels.push_back(std::move(level));
    }
  }
  return levels;
}

}  // namespace designer
