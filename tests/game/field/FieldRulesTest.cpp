// Rules of the play field that need no world: linking, chains, rewards, drop bounds, flood fill.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/field/rules/BallGroupFinder.h"
#include "Classes/field/rules/ChainRule.h"
#include "Classes/field/rules/DropRange.h"
#include "Classes/field/rules/LinkRule.h"
#include "Classes/field/rules/RewardTable.h"
#include "engine/base/Random.h"

namespace {

LinkRule::End end(int colour, float x, float y = 0, bool linkable = true) {
  LinkRule::End e;
  e.linkable = linkable;
  e.colour = colour;
  e.position = {x, y};
  return e;
}

struct LinkCase {
  const char* what;
  LinkRule::End a, b;
  int mode;
  bool linked;
};

TEST(FieldLinkRule, EveryModeAtTheDistanceEdge) {
  const LinkCase cases[] = {
      {"same colour 72.9 apart", end(1, 0), end(1, 72.9f), 0, true},
      {"same colour exactly 73 apart", end(1, 0), end(1, 73), 0, false},
      {"diagonal exactly 73 apart", end(1, 0, 0), end(1, 48, 55), 0, false},
      {"other colour, close", end(1, 0), end(2, 10), 0, false},
      {"finger: same colour far away", end(3, 0), end(3, 600, 700), 2, true},
      {"finger: other colour", end(3, 0), end(4, 10), 2, false},
      {"brush: any colour close", end(3, 0), end(5, 72.9f), 3, true},
      {"brush: far", end(3, 0), end(3, 73), 3, false},
      {"fire dragon links nothing", end(1, 0), end(1, 10), 1, false},
      {"more chains links nothing", end(1, 0), end(1, 10), 4, false},
      {"not linkable (crushed or colour 100)", end(1, 0, 0, false), end(1, 10), 2, false},
      {"other end not linkable", end(1, 0), end(1, 10, 0, false), 3, false},
  };
  for (const LinkCase& c : cases) {
    EXPECT_EQ(LinkRule::linked(c.a, c.b, c.mode), c.linked) << c.what;
    EXPECT_EQ(LinkRule::linked(c.b, c.a, c.mode), c.linked) << c.what << " (reversed)";
  }
}

TEST(FieldChainRule, TenBallLimitComesBeforeBackTrack) {
  using S = ChainRule::Step;
  // Full brush chain: the previous ball can no longer take the last link back.
  EXPECT_EQ(ChainRule::next(3, 10, true, true, true), S::Refuse);
  EXPECT_EQ(ChainRule::next(2, 10, true, false, false), S::Refuse);
  EXPECT_EQ(ChainRule::next(3, 9, true, true, true), S::BackTrack);
  EXPECT_EQ(ChainRule::next(3, 9, true, false, false), S::Extend);
  EXPECT_EQ(ChainRule::next(2, 5, true, false, true), S::Ignore);
  // One ball has no previous one to return to: it is already in the chain.
  EXPECT_EQ(ChainRule::next(3, 1, true, true, true), S::Ignore);
  EXPECT_EQ(ChainRule::next(3, 4, false, false, false), S::Refuse);
}

TEST(FieldRewardTable, RewardByGroupSizeAndPlace) {
  const std::pair<std::size_t, int> table[] = {{1, 0},   {2, 0},   {3, 0},   {4, 400},
                                               {5, 401}, {6, 403}, {7, 402}, {12, 402}};
  for (const auto& [n, type] : table) EXPECT_EQ(RewardTable::rewardTypeFor(n), type) << n;
  // First normal ball in selection order, else the middle one (integer halving).
  EXPECT_EQ(RewardTable::rewardIndex({200, 201, 100, 100}), 2u);
  EXPECT_EQ(RewardTable::rewardIndex({100, 100, 100, 100}), 0u);
  EXPECT_EQ(RewardTable::rewardIndex({200, 201, 202, 200, 201}), 2u);
  EXPECT_EQ(RewardTable::rewardIndex({400, 200, 201, 202}), 2u);  // a bomb is not a normal ball
}

TEST(FieldDropRange, BoundsAreOrderedAndEmptyRangesDropAtTheirValue) {
  engine::Random::seed(7);
  int lowest = 1000, highest = -1;
  for (int i = 0; i < 2000; ++i) {
    const int x = DropRange::pickX(640, 0);  // the level file's defaults
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LT(highest, 640);
  EXPECT_LT(lowest, 20);
  EXPECT_GT(highest, 620);
  EXPECT_EQ(DropRange::pickX(300, 300), 300);
  for (int i = 0; i < 200; ++i) {
    const int x = DropRange::pickX(400, 200);
    EXPECT_GE(x, 200);
    EXPECT_LT(x, 400);
  }
}

// Balls on a line: neighbours link when their x differs by less than 73 and colours match.
struct Dot {
  int colour;
  float x;
};

TEST(FieldGroupFinder, BreadthFirstComponentOnly) {
  // 0-1-2 connected red, 3 red but too far from 2, 4 blue between them.
  const std::vector<Dot> dots = {{1, 0}, {1, 70}, {1, 140}, {1, 214}, {2, 180}, {1, -60}};
  std::vector<int> world = {0, 1, 2, 3, 4, 5};
  auto chains = [&](int f, int c) {
    return LinkRule::linked(end(dots[f].colour, dots[f].x), end(dots[c].colour, dots[c].x), 0);
  };
  std::vector<int> covered;
  std::vector<int> selection = {1};
  BallGroupFinder<int>::grow(selection, {1}, world, chains, [&](int c) { covered.push_back(c); });
  // Touched ball first, then its neighbours in world order, then theirs.
  EXPECT_EQ(selection, (std::vector<int>{1, 0, 2, 5}));
  EXPECT_EQ(covered, (std::vector<int>{0, 2, 5}));
}

}  // namespace
