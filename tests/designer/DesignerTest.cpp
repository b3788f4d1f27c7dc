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
  wins 5 4 3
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
  EXPECT_EQ(levels[4].plannedWins, 5);  // the breather after the hard level 4
  EXPECT_EQ(levels[3].plannedWins, 4);
  EXPECT_EQ(levels[5].plannedWins, 3);  // the sign's last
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
    int plannedWins;
    Fit fit;
    int limit;
  };
  const Case cases[] = {
      {{1, 1, 2, 1, 3}, 5, Fit::TooEasy, 12},     // over at once: the floor, and harder
      {{4, 9, 10, 11, 30}, 4, Fit::Settled, 12},  // 11 + 1 spare = 12: just the floor
      {{14, 15, 18, 20, 22}, 5, Fit::Settled, 23},
  };
  for (const Case& c : cases) {
    designer::LevelDraft level = levels[2];
    level.plannedWins = c.plannedWins;
    level.slack = 0;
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

}  // namespace
