// The level designer on a small plan: its file is the same byte for byte for the same plan and
// seed, the game reads it without a word, and every placed ball stands inside its container.
#include <gtest/gtest.h>

#include <set>

#include "Classes/levels/LevelXmlParse.h"
#include "game/support/GameTestSupport.h"
#include "tools/designer/ContainerSlots.h"
#include "tools/designer/Generator.h"
#include "tools/designer/LevelXml.h"
#include "tools/designer/Plan.h"
#include "tools/designer/Tuner.h"
#include "tools/designer/Verification.h"

namespace {

const char* const kSmallPlan = R"(
goods-safe map_1 map_2
min-moves 12
sign baiyang 1 6
  colours 3 4
  balls 40 44
  moves 20 24
  seconds 45 60
  containers map_2 map_5 map_11
  modes chains times drop
  rates 0 1
  fresh 2:ice1+eggs 3:goods 5:hole+nets+rocks
  hard 4
  win-rates 95 90 80 70
  keep-target 1 4000
sign jingniu 7 9
  min-moves 10
  containers map_3
  modes drop times chains
  fresh 1:ice2+lovely+evil
)";

designer::Plan smallPlan() {
  designer::Plan plan;
  std::string error;
  EXPECT_TRUE(designer::readPlan(kSmallPlan, plan, error)) << error;
  return plan;
}

TEST(DesignerTest, TheSamePlanAndSeedWriteTheSameFile) {
  const designer::Plan plan = smallPlan();
  const std::string first = designer::levelsXml(designer::generateLevels(plan, 1));
  EXPECT_EQ(first, designer::levelsXml(designer::generateLevels(plan, 1)));
  EXPECT_NE(first, designer::levelsXml(designer::generateLevels(plan, 2)));

  GameTestSupport::LogCapture log;
  const LevelDictionary levels = LevelXmlParse::parseLevelText(first, "small.xml");
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
  ASSERT_EQ(levels.size(), 9u);
  EXPECT_EQ(levels.at(7)->getLevelHoroscopeName(), "jingniu");
  EXPECT_EQ(levels.at(3)->getLevelMode(), "drop down");  // the goods are shown first here
  EXPECT_EQ(levels.at(3)->getLevelMap(), "map_2");  // the one container of the sign goods cannot lodge in
}

TEST(DesignerTest, PlannedMechanicsStandInsideTheirContainer) {
  const auto levels = designer::generateLevels(smallPlan(), 1);
  const auto& rooms = designer::containerRooms();
  std::set<int> types;
  for (const designer::LevelDraft& l : levels) {
    const designer::ContainerRoom& room = rooms.at(l.map);
    EXPECT_GE(l.dropMin, 58) << l.num;
    EXPECT_LE(l.dropMax, 582) << l.num;
    for (const designer::Placed& p : l.placed) {
      types.insert(p.type);
      EXPECT_TRUE(room.contains(p.x, p.y)) << l.num << ": " << p.x << "," << p.y << " in " << l.map;
    }
  }
  // Fresh mechanics are placed where the plan brings them.
  for (int t : {200, 201, 300, 301, 302, 600, 601, 602}) EXPECT_EQ(types.count(t), 1u) << t;
  EXPECT_EQ(levels[4].plannedRate, 95);  // the breather after the hard level 4
  EXPECT_EQ(levels[3].plannedRate, 80);
  EXPECT_EQ(levels[5].plannedRate, 70);  // the sign's last
  EXPECT_EQ(levels[6].plannedRate, 95);  // the plan's own rates where a sign names none
  EXPECT_EQ(levels[0].keptTarget, 4000);
  EXPECT_EQ(levels[1].keptTarget, 0);
}

TEST(DesignerTest, PlanFaultsNameTheirLine) {
  designer::Plan plan;
  std::string error;
  EXPECT_FALSE(
      designer::readPlan("sign baiyang 1 3\n  containers map_1\n  modes chains sprint\n", plan, error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_FALSE(designer::readPlan("colours 3 4\n", plan, error));
  EXPECT_FALSE(designer::readPlan("sign baiyang 1 3\n  containers map_1\n  modes chains\n  fresh 9:ice1\n",
                                  plan, error));
  EXPECT_NE(error.find("out of the sign"), std::string::npos) << error;
  EXPECT_FALSE(designer::readPlan("min-moves many\n", plan, error));
  EXPECT_FALSE(designer::readPlan(
      "sign baiyang 1 3\n  containers map_1\n  modes chains\n  win-rates 95 90 0 75\n", plan, error));
  // No sign asks for more than a person is asked for.
  EXPECT_FALSE(designer::readPlan(
      "max-moves 30\nsign baiyang 1 3\n  containers map_1\n  modes chains\n  moves 20 31\n", plan, error));
  EXPECT_NE(error.find("max-moves 30"), std::string::npos) << error;
}

// A limit at the k-th best of n tuning plays is beaten by a fresh play k/(n+1) of the time: the
// tuner sets each level at the k that gives its planned rate, never outside the plays it has.
TEST(DesignerTest, PlannedWinsAreTheQuantileOfThePlannedRate) {
  using designer::Tuner;
  const struct {
    int rate;
    std::size_t plays;
    int wins;
  } cases[] = {{95, 40, 39}, {90, 40, 37}, {80, 40, 33}, {75, 40, 31}, {100, 40, 40},
               {60, 5, 4},   {95, 5, 5},   {1, 40, 1},   {90, 0, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(Tuner::plannedWins(c.rate, c.plays), c.wins) << c.rate << " " << c.plays;

  // A score level's target is the score of its k-th best play (k = 6 of 7 at 75 %); on a timed
  // level a play that left ice on the field never counts.
  designer::LevelDraft level;
  level.mode = "classic chains";
  level.plannedRate = 75;
  std::vector<designer::Play> plays;
  for (int score : {5000, 4200, 6100, 3900, 4800, 5500, 4400}) plays.push_back({1, score, 20, 0, 0, 30});
  EXPECT_EQ(Tuner::settle(level, plays, false), Tuner::Fit::Settled);
  EXPECT_EQ(level.scoreTarget, 4200);
  level.mode = "classic times";
  plays[1].iceLeft = 1;
  EXPECT_EQ(Tuner::settle(level, plays, false), Tuner::Fit::Settled);
  EXPECT_EQ(level.scoreTarget, 3900);
  plays[6].iceLeft = 2;
  EXPECT_EQ(Tuner::settle(level, plays, false), Tuner::Fit::TooHard);  // 5 of 7 clear the ice
  EXPECT_EQ(Tuner::settle(level, plays, true), Tuner::Fit::Settled);   // the lowest rate will do at the end
  EXPECT_EQ(level.scoreTarget, 3900);
  level.keptTarget = 3500;  // a level the pictures show keeps its target while it plays to plan
  EXPECT_EQ(Tuner::settle(level, plays, true), Tuner::Fit::Settled);
  EXPECT_EQ(level.scoreTarget, 3500);
}

// A goods level the bot finishes in a few moves gets the plan's floor of moves, and is marked too
// easy so the tuner hardens it; one that needs more keeps the bot's figure.
TEST(DesignerTest, GoodsLevelsGiveAtLeastTheFloorOfMoves) {
  const auto levels = designer::generateLevels(smallPlan(), 1);
  EXPECT_EQ(levels[2].minMoves, 12);  // level 3, the goods level of the first sign
  EXPECT_EQ(levels[0].minMoves, 0);   // a moves level has its limit from the plan
  for (const designer::LevelDraft& l : levels) {
    if (l.num >= 7 && l.goods()) {
      EXPECT_EQ(l.minMoves, 10) << l.num;  // the sign's own floor
    }
  }

  using Fit = designer::Tuner::Fit;
  auto wonIn = [](std::vector<int> moves) {
    std::vector<designer::Play> plays;
    for (int m : moves) plays.push_back({2, 5000, m, 0, 0, 30});
    return plays;
  };
  struct Case {
    std::vector<int> moves;
    int plannedRate;  // of 5 plays: 95 % -> the 5th, 60 % -> the 4th
    Fit fit;
    int limit;
  };
  const Case cases[] = {
      {{1, 1, 2, 1, 3}, 95, Fit::TooEasy, 12},     // over at once: the floor, and harder
      {{4, 9, 10, 11, 30}, 60, Fit::Settled, 12},  // 11 + 1 spare = 12: just the floor
      {{14, 15, 18, 20, 22}, 95, Fit::Settled, 23},
      {{30, 38, 40, 44, 45}, 95, Fit::Settled, 45},  // 45 + 1 is more than a person is asked for
  };
  for (const Case& c : cases) {
    designer::LevelDraft level = levels[2];
    level.plannedRate = c.plannedRate;
    EXPECT_EQ(designer::Tuner::settle(level, wonIn(c.moves), false), c.fit) << c.moves[0];
    EXPECT_EQ(level.limitChains, c.limit) << c.moves[0];
  }
  // Won within two moves on most seeds it wins: the goods came down with the first balls.
  using designer::Tuner;
  EXPECT_TRUE(Tuner::playsItself(wonIn({1, 2, 1, 1, 2})));
  EXPECT_TRUE(Tuner::playsItself(wonIn({1, 2, 1, 7, 9})));
  EXPECT_FALSE(Tuner::playsItself(wonIn({1, 2, 6, 7, 9})));
  auto lostTwo = wonIn({9, 9, 2, 1, 7});
  lostTwo[0].result = lostTwo[1].result = 1;  // only the plays it wins count
  EXPECT_TRUE(Tuner::playsItself(lostTwo));
  lostTwo[3].moves = 8;
  EXPECT_FALSE(Tuner::playsItself(lostTwo));
  EXPECT_FALSE(Tuner::playsItself({}));
}

TEST(DesignerTest, HardeningAddsGoodsUpToFourThenColours) {
  designer::LevelDraft level;
  level.mode = "drop down";
  level.mascot = 1;
  level.goodsRate = 2;
  level.colours = {0, 2, 3, 4, 5};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(designer::Tuner::harden(level));
  EXPECT_EQ(level.mascot + level.gem + level.plant, 4);
  EXPECT_GE(level.gem, 1);
  EXPECT_GE(level.plant, 1);
  EXPECT_EQ(level.goodsRate, 0);  // dropped once, four items could never all come down
  ASSERT_TRUE(designer::Tuner::harden(level));
  EXPECT_EQ(level.colours, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(designer::Tuner::harden(level));
}

// A verification holds when no level falls below 3 of 10 and the wins over the file stay within
// 5 % of what the plan promises, either way: a file easier than its plan is off it too.
TEST(DesignerTest, AVerificationHoldsOnlyWithEveryLevelAndTheTotalNearThePlan) {
  auto playsWon = [](int wins) {
    std::vector<designer::Play> plays(10);
    for (int i = 0; i < wins; ++i) plays[i].result = 2;
    return plays;
  };
  const struct {
    int first, second;  // wins of 10 of two levels planned 90 % and 80 %
    bool passes;
    std::size_t below;
  } cases[] = {{9, 8, true, 0}, {10, 7, true, 0}, {9, 2, false, 1}, {10, 10, false, 0}, {8, 6, false, 0}};
  for (const auto& c : cases) {
    designer::Verification v;
    v.seeds = designer::freshSeeds(10);
    v.plays = {{1, playsWon(c.first)}, {2, playsWon(c.second)}};
    v.planned = {{1, 90}, {2, 80}};
    EXPECT_EQ(v.passes(), c.passes) << c.first << " " << c.second << "\n" << v.summary();
    EXPECT_EQ(v.below().size(), c.below) << c.first << " " << c.second;
  }
  // Seeds drawn now are all different and clear of the tuning seeds; a printed list reads back.
  const std::vector<int> seeds = designer::freshSeeds(50);
  for (int s : seeds) EXPECT_GE(s, static_cast<int>(designer::Tuner::kFreshFrom));
  std::vector<int> back;
  std::string error;
  ASSERT_TRUE(designer::parseSeeds(designer::seedList(seeds), back, error)) << error;
  EXPECT_EQ(back, seeds);
  for (const char* bad : {"", "1,,2", "12x", "-3", "5,5", "1000000000"})
    EXPECT_FALSE(designer::parseSeeds(bad, back, error)) << bad;

  const designer::Interval all = designer::wilson90(20, 20), half = designer::wilson90(10, 20);
  EXPECT_NEAR(all.low, 0.881, 0.001);
  EXPECT_DOUBLE_EQ(all.high, 1.0);
  EXPECT_NEAR(half.low, 0.327, 0.001);
  EXPECT_NEAR(half.high, 0.673, 0.001);
}

}  // namespace
