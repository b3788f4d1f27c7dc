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
    std::vector<Json> parsed;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) parsed.push_back(Json::parse(line));
    return parsed;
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

TEST_F(BotSoakTest, EveryLevelPlaysWithinItsBounds) {
  const headless::BotOptions options = soakBounds();
  std::string error;
  const std::vector<int> levels = headless::botLevels(options, 0, error);
  ASSERT_FALSE(levels.empty()) << error;
  int code = -1;
  const std::vector<Json> played = lines(options, levels, 1, code);
  ASSERT_EQ(played.size(), levels.size());
  EXPECT_EQ(code, 0);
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

TEST_F(BotSoakTest, AShortLevelEndsWithAResultAndTheSameSeedPlaysTheSame) {
  headless::BotOptions options = soakBounds();
  options.allLevels = false;
  options.maxMoves = 0;
  options.maxSeconds = 120;
  auto withoutWallTime = [](Json line) {
    line.erase("wallMs");
    return line.dump();
  };
  int code = -1;
  const std::vector<Json> first = lines(options, {1}, 7, code);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(code, 0);
  const int result = first[0]["result"];
  EXPECT_TRUE(result == 1 || result == 2) << first[0];
  if (result == 2) {
    EXPECT_GE(first[0]["stars"].get<int>(), 1) << first[0];
  }
  const std::vector<Json> again = lines(options, {1}, 7, code);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(withoutWallTime(first[0]), withoutWallTime(again[0]));
}

TEST(BotOptionsTest, LevelsToPlay) {
  headless::BotOptions options;
  std::string error;
  EXPECT_TRUE(headless::botLevels(options, 0, error).empty());
  EXPECT_NE(error.find("--level N or --all-levels"), std::string::npos);
  error.clear();
  EXPECT_TRUE(headless::botLevels(options, 99999, error).empty());
  EXPECT_NE(error.find("no level 99999"), std::string::npos);
}

}  // namespace
