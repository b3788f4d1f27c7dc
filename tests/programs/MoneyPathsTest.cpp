// Every way eggs come and go, end to end: the built programs with the real desktop host behind
// them (its offer-wall ledger, demo video, share bundles and analytics file), each driven by a
// short script as a player would, with the balances asserted after each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/HostTempDir.h"
#include "tests/programs/ProgramRun.h"

namespace programtest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAnalyticsKey = "0123456789abcdef01234567";

// Every dumped state of a run, in order.
std::vector<Json> dumps(const Finished& run) {
  std::vector<Json> states;
  for (const Json& line : run.lines()) {
    if (line.is_object() && line.contains("eggs")) states.push_back(line);
  }
  return states;
}

// The analytics lines of one kind in a dump.
std::vector<Json> analytics(const Json& dump, const std::string& kind) {
  std::vector<Json> found;
  for (const Json& line : dump["platform"]["analytics"]) {
    if (line.value("kind", "") == kind) found.push_back(line);
  }
  return found;
}

void expectOfferWall(const Json& dump, int eggs, int ledger, int recorded) {
  EXPECT_EQ(dump["eggs"], eggs);
  EXPECT_EQ(dump["platform"]["offerWall"]["balance"], ledger);
  EXPECT_EQ(dump["platform"]["offerWall"]["recorded"], recorded);
}

// The store on the map: 40 offer-wall points become 40 eggs; each buy takes 20 and spends 20
// points (a recorded balance of exactly 20 too), and no report pays spent points back.
TEST(MoneyPaths, ABuyWithOfferWallPoints) {
  hosttest::TempDir saves;
  const std::string buy = "press magicFinger\nseconds 1\npress buy\nseconds 1\nmessage ok\ndump\n";
  const Finished run = headless(saves.path(),
                                "map\nmessage ok\npress openShop\nseconds 2\n"
                                "offerwall earn 3\nframes 2\ndump\n" +
                                    buy + buy);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> states = dumps(run);
  ASSERT_EQ(states.size(), 3u) << run.out;
  expectOfferWall(states[0], 40, 40, 40);
  expectOfferWall(states[1], 20, 20, 20);
  EXPECT_EQ(states[1]["props"]["magicFinger"], 2);  // the new-user award's one and the one bought
  expectOfferWall(states[2], 0, 0, 0);
  EXPECT_EQ(states[2]["props"]["magicFinger"], 3);
}

// A prop's video offer in a level: the host pays 20 eggs for the watched video and the offer
// turns them into the prop, so the eggs end where they were and the prop is armed.
TEST(MoneyPaths, AVideoReward) {
  hosttest::TempDir saves;
  const Finished run = headless(saves.path(),
                                "level 1\nseconds 3\nsettle\nstore set Egg_Count 1 7\n"
                                "press useMagicFinger\nframes 10\ndump\n"
                                "tap 320 480\nframes 2\ndump\nvideo finish\nframes 5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> states = dumps(run);
  ASSERT_EQ(states.size(), 3u) << run.out;
  EXPECT_EQ(states[0]["dialogs"], Json::array({"AdsVideoDialog"}));
  EXPECT_FALSE(states[1]["platform"]["video"].is_null());  // the demo video plays
  EXPECT_EQ(states[2]["eggs"], 7);
  EXPECT_EQ(states[2]["props"]["magicFinger"], 1);
  EXPECT_EQ(states[2]["dialogs"], Json::array({"UsePropDialog"}));
}

// The level detail's share: a wall post in English, WeChat in Chinese; each written bundle pays
// 5 eggs, and the bundle holds what the post carried.
TEST(MoneyPaths, AShareReward) {
  struct Case {
    const char* lang;
    const char* shares;
  } cases[] = {{"en", "press share\nseconds 1\nmessage ok\npress share\nseconds 1\nmessage ok\n"},
               {"zh",
                "press share\nseconds 1\npress shareFriend\nseconds 1\nmessage ok\n"
                "press shareTimeLine\nseconds 1\nmessage ok\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    hosttest::TempDir saves;
    const Finished run = headless(
        saves.path(), std::string("map\nmessage ok\npress level 1\nseconds 1\ndump\n") + c.shares + "dump\n",
        {"--lang", c.lang});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> states = dumps(run);
    ASSERT_EQ(states.size(), 2u) << run.out;
    EXPECT_EQ(states[0]["eggs"], 0);
    EXPECT_EQ(states[1]["eggs"], 10);
    EXPECT_EQ(states[1]["platform"]["shares"], Json::array({"share-0001", "share-0002"}));
    const Json bundle =
        Json::parse(readFile(fs::path(saves.path()) / "shares" / "share-0001" / "share.json"));
    if (std::string(c.lang) == "en") {
      EXPECT_EQ(bundle["service"], "wall");
      EXPECT_EQ(bundle["title"], "Starveil");
      EXPECT_EQ(bundle["caption"], "Level 1");
      EXPECT_FALSE(bundle.value("link", "").empty());
    } else {
      EXPECT_EQ(bundle["service"], "wechat");
    }
  }
}

// The title's daily award: 5 eggs once a day, each one reported; in the window too, where it is
// paid while the first scene is built, before analytics start.
TEST(MoneyPaths, TheDailyAward) {
  hosttest::TempDir saves;
  const Finished run = headless(saves.path(),
                                "date 20270101\nlaunch\ndump\nmessage ok\nlaunch\ndump\n"
                                "date 20270102\nlaunch\nmessage ok\ndump\n",
                                {"--analytics-key", kAnalyticsKey});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> states = dumps(run);
  ASSERT_EQ(states.size(), 3u) << run.out;
  EXPECT_EQ(states[0]["eggs"], 5);
  EXPECT_EQ(states[0]["messages"], Json::array({"Daily awards 5 dragon eggs!"}));
  EXPECT_EQ(states[1]["eggs"], 5);
  EXPECT_EQ(states[2]["eggs"], 10);
  const std::vector<Json> bonuses = analytics(states[2], "bonus");
  ASSERT_EQ(bonuses.size(), 2u);
  EXPECT_EQ(bonuses[0]["amount"], 5.0);
  EXPECT_EQ(bonuses[0]["source"], 1);

  hosttest::TempDir windowSaves;
  const Finished shown = window(windowSaves.path(), {"--analytics-key", kAnalyticsKey});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  const std::string lines = readFile(fs::path(windowSaves.path()) / "analytics.jsonl");
  EXPECT_NE(lines.find(R"("amount":5.0,"kind":"bonus","source":1)"), std::string::npos) << lines;
  const Finished after = headless(windowSaves.path(), "dump\n");
  ASSERT_EQ(after.exitCode, 0) << after.err;
  EXPECT_EQ(lastDump(after.lines())["eggs"], 5);
}

// A won level pays its reward eggs: one for each dragon egg freed. The level places two; the
// script lays three beads with an egg touching each end and crushes them with the one move.
TEST(MoneyPaths, ALevelsRewardEggsForFreedDragonEggs) {
  hosttest::TempDir saves;
  const Finished run = headless(saves.path(),
                                "level 1\nseconds 3\nsettle\ngravity 0 0\nclear\n"
                                "add normal 0 200 40\nadd normal 0 262 40\nadd normal 0 324 40\n"
                                "add expand 300 200 102\nadd expand 300 324 102\nframes 2\ndump\n"
                                "field-tap 262 40\nseconds 8\ndump\nstore get-key CurrentLevel_Data\n",
                                {"--levels", STARVEIL_TEST_DATA_DIR "/programs/dragon_eggs.xml", "--seed",
                                 "3", "--analytics-key", kAnalyticsKey});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> states = dumps(run);
  ASSERT_EQ(states.size(), 2u) << run.out;
  const Json& field = states[0]["field"];
  EXPECT_EQ(field["rewardEggs"], 2);
  int eggsOnField = 0;
  for (const Json& ball : field["balls"]) eggsOnField += ball["type"] == 300;
  ASSERT_EQ(eggsOnField, 2);
  EXPECT_EQ(states[0]["eggs"], 0);

  EXPECT_EQ(states[1]["dialogs"], Json::array({"PassLevelDialog"}));
  EXPECT_EQ(states[1]["eggs"], 2);
  const std::vector<Json> bonuses = analytics(states[1], "bonus");
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0]["amount"], 2.0);
  EXPECT_EQ(bonuses[0]["source"], 2);
  const Json result = Json::parse(run.lines().back().value("value", std::string("{}")), nullptr, false);
  EXPECT_EQ(result.value("levelRewardEggs", ""), "2");
}

}  // namespace
}  // namespace programtest
