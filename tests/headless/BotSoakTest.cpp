// The greedy bot over every level of the game's level file, within bounds that keep the suite
// fast: every level opens, plays through real touches, and never hangs past its own limits.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Classes/levels/LevelXmlParse.h"
#include "apps/headless/Bot.h"
#include "apps/headless/BotRunner.h"
#include "apps/headless/JsonOut.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

using Json = headless::Json;

class BotSoakTest : public headless_test::LaunchedGameTest {
 protected:
  // One parsed line per level played.
  static std::vector<Json> lines(const headless::BotOptions& options, const std::vector<int>& levels,
                                 uint64_t seed, int& code) {
    std::ostringstream out;
    code = headless::runBot(options, levels, seed, out);
    return headless_test::jsonLines(out.str());
  }

  static headless::BotOptions soakBounds() {
    headless::BotOptions options;
    options.enabled = true;
    options.mode = "greedy";
    options.allLevels = true;
    options.maxMoves = 6;
    options.maxSeconds = 15;
    return options;
  }
};

// Every level under the sanitizers would take the suite far too long: a sample spread evenly
// over the file (first and last included), the same one every run.
std::vector<int> spreadSample(const std::vector<int>& levels, std::size_t count) {
  if (levels.size() <= count) return levels;
  std::vector<int> sample;
  for (std::size_t i = 0; i < count; ++i) sample.push_back(levels[i * (levels.size() - 1) / (count - 1)]);
  return sample;
}

void expectWithinBounds(const std::vector<Json>& played, const std::vector<int>& levels,
                        const headless::BotOptions& options) {
  ASSERT_EQ(played.size(), levels.size());
  for (std::size_t i = 0; i < played.size(); ++i) {
    const Json& line = played[i];
    SCOPED_TRACE(line.dump());
    EXPECT_EQ(line["level"], levels[i]);
    ASSERT_FALSE(line.contains("error"));
    EXPECT_EQ(line["path"], "game-scene");  // the real scene, not the bare-field fallback
    const int result = line["result"];
    EXPECT_TRUE(result >= 0 && result <= 2);
    // Unfinished is fair only while the level's own limits have not run out.
    if (result == 0) {
      EXPECT_FALSE(line["overdue"].get<bool>());
    }
    EXPECT_GT(line["moves"].get<int>(), 0) << "the bot found nothing to do";
    EXPECT_LE(line["moves"].get<int>(), options.maxMoves);
    EXPECT_GT(line["score"].get<int>(), 0);
    // The bound holds, with the grace an end already under way gets.
    EXPECT_LE(line["seconds"].get<double>(), options.maxSeconds + headless::Bot::kEndGraceSeconds + 0.1);
  }
}

TEST_F(BotSoakTest, ASpreadSampleOfLevelsPlaysWithinItsBoundsWithBothBots) {
  headless::BotOptions options = soakBounds();
  std::string error;
  const std::vector<int> all = headless::botLevels(options, 0, error);
  ASSERT_FALSE(all.empty()) << error;
  options.allLevels = false;
  for (const auto& [bot, count] : {std::pair<const char*, std::size_t>{headless::kBotPlanner, 16},
                                   std::pair<const char*, std::size_t>{headless::kBotGreedy, 6}}) {
    SCOPED_TRACE(bot);
    options.mode = bot;
    const std::vector<int> levels = spreadSample(all, count);
    int code = -1;
    const std::vector<Json> played = lines(options, levels, 1, code);
    EXPECT_EQ(code, 0);
    expectWithinBounds(played, levels, options);
  }
}

TEST_F(BotSoakTest, AShortLevelEndsWithAResultAndTheSameSeedPlaysTheSame) {
  headless::BotOptions options = soakBounds();
  options.allLevels = false;
  options.maxMoves = 0;
  options.maxSeconds = 120;
  auto withoutWallTime = [](Json line) {
    line.erase("wallMs");
    return line.dump();
  };
  for (const char* bot : {headless::kBotGreedy, headless::kBotPlanner}) {
    SCOPED_TRACE(bot);
    options.mode = bot;
    int code = -1;
    const std::vector<Json> first = lines(options, {1}, 7, code);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(first[0]["bot"], bot);
    const int result = first[0]["result"];
    EXPECT_TRUE(result == 1 || result == 2) << first[0];
    if (result == 2) {
      EXPECT_GE(first[0]["stars"].get<int>(), 1) << first[0];
    }
    const std::vector<Json> again = lines(options, {1}, 7, code);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(withoutWallTime(first[0]), withoutWallTime(again[0]));
  }
}

TEST_F(BotSoakTest, UntilWonLeavesAWonLevelAtItsGoalBeforeTheBonusPhase) {
  headless::BotOptions options = soakBounds();
  options.allLevels = false;
  options.mode = headless::kBotPlanner;
  options.maxMoves = 0;
  options.maxSeconds = 120;
  int code = -1;
  const Json full = lines(options, {1}, 7, code).at(0);
  options.untilWon = true;
  const Json quick = lines(options, {1}, 7, code).at(0);
  ASSERT_EQ(full["result"], 2) << full;
  EXPECT_EQ(quick["result"], 2) << quick;
  EXPECT_GE(quick["score"].get<int>(), LevelXmlParse::getLevel(1)->getScoreTargets());
  EXPECT_LE(quick["score"].get<int>(), full["score"].get<int>());
  EXPECT_LT(quick["frames"].get<long>(), full["frames"].get<long>());
  EXPECT_EQ(quick["moves"], full["moves"]);  // the same play up to the goal
}

// On the launched game: a first level look-up on a bare process would find no resources and
// leave the game without levels for every later test in the process.
class BotOptionsTest : public headless_test::LaunchedGameTest {};

TEST_F(BotOptionsTest, LevelsToPlay) {
  headless::BotOptions options;
  std::string error;
  EXPECT_TRUE(headless::botLevels(options, 0, error).empty());
  EXPECT_NE(error.find("--level N or --all-levels"), std::string::npos);
  error.clear();
  EXPECT_TRUE(headless::botLevels(options, 99999, error).empty());
  // The answer says which levels there are.
  EXPECT_NE(error.find("no level 99999: the level file holds levels 1 to"), std::string::npos) << error;
}

}  // namespace
