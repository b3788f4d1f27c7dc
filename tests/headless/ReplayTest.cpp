// Replay files: the text format and its refusals, the shelf in the data folder, and a recorded
// bot play (props included) played again to the very same end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/BotRunner.h"
#include "apps/headless/GameClock.h"
#include "apps/headless/JsonOut.h"
#include "apps/replay/ReplayFormat.h"
#include "apps/replay/ReplayIdentity.h"
#include "apps/replay/ReplayPlayer.h"
#include "apps/replay/ReplayRecorder.h"
#include "apps/replay/ReplayShelf.h"
#include "engine/scene/Scene.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

namespace fs = std::filesystem;
using replay::Replay;
using replay::ReplayEvent;

// Each test here gets a launched game and an empty scratch folder of its own, both gone at the
// end. The file() helper puts damaged or foreign files into that folder, and sample() gives a
// replay that is valid as it stands, so a test changes one thing and knows what caused the
// refusal.
class ReplayTest : public headless_test::LaunchedGameTest {
 protected:
  void SetUp() override {
    LaunchedGameTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder. Ids are
    // reused, so whatever an earlier process left under the same name is removed first.
    dir_ = fs::temp_directory_path() / ("starveil-replay-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The recorder is one instance for the whole process, and an ASSERT that fails returns before
    // a test's own uninstall. Taking it off here, before its folder goes and the Director is
    // reset, keeps it out of the next test. It runs for tests that never installed it too.
    replay::ReplayRecorder::instance().uninstall();
    fs::remove_all(dir_);
    LaunchedGameTest::TearDown();
  }
  std::string file(const std::string& name, const std::string& text) const {
    const std::string path = (dir_ / name).string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned. Binary mode keeps line ends and zero bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Steps never go down, the last event (13) and the outcome's step (18) lie within the end step
  // (20), and each header value is set. The damage cases find their places by literal text such as
  // "9 back", "eggs 41" or "lang zh", so a value changed here must be changed there as well.
  static Replay sample() {
    Replay r;
    r.gameVersion = replay::gameVersion();
    r.levelFileHash = replay::levelFileHash();
    r.level = 3;
    r.built = {7, 12};
    r.entered = {7, 30};
    r.view = engine::Size(720, 960);
    r.lang = "zh";
    r.props = {0, 1, 0, 5, 2};
    r.eggs = 41;
    r.guideSeen = false;
    r.online = false;
    r.videoSeconds = 3;
    // The returned pointer leads into the events vector and may dangle after the next push_back.
    // Callers fill in the input within the same statement and never keep it.
    auto input = [&](unsigned long step, engine::GameInput::Type type, bool before = false) {
      ReplayEvent e;
      e.step = step;
      e.beforeStep = before;
      e.input.type = type;
      r.events.push_back(e);
      return &r.events.back().input;
    };
    // A third, 3e-7 and 12345.678 have no exact binary form, so a format that wrote too few digits
    // would bring back different floats.
    input(4, engine::GameInput::Type::TouchDown)->point = engine::Vec2(100.125f, 1.0f / 3);
    input(5, engine::GameInput::Type::TouchMove)->point = engine::Vec2(-0.5f, 959.99f);
    input(5, engine::GameInput::Type::TouchUp)->point = engine::Vec2(3e-7f, 12345.678f);
    input(9, engine::GameInput::Type::BackKey);
    input(10, engine::GameInput::Type::Key)->key = engine::KeyCode::PageDown;
    input(11, engine::GameInput::Type::Wheel)->wheelY = -1.5f;
    input(12, engine::GameInput::Type::Background);
    // This event comes before step 13 and the prop press below belongs to the same step without
    // that mark, so the pair shows that both the mark and the order survive.
    input(13, engine::GameInput::Type::Foreground, true);
    ReplayEvent prop;
    prop.step = 13;
    prop.kind = ReplayEvent::Kind::Prop;
    prop.prop = kPropMoreChains;
    r.events.push_back(prop);
    r.endStep = 20;
    // In order: result 1, score 900, stars 0, moves 2, at step 18, as the text's end record spells
    // them.
    r.outcome = {1, 900, 0, 2, 18};
    return r;
  }
  fs::path dir_;
};

TEST_F(ReplayTest, TheTextHoldsEveryRecordExactly) {
  const Replay original = sample();
  const std::string text = replay::formatReplay(original);
  Replay read;
  std::string error;
  ASSERT_TRUE(replay::parseReplay(text, read, error)) << error << "\n" << text;
  // Equal text alone would miss a value that formatting drops, since it would be absent both
  // times. The comparison with the original events below catches that.
  EXPECT_EQ(replay::formatReplay(read), text);
  ASSERT_EQ(read.events.size(), original.events.size());
  for (std::size_t i = 0; i < read.events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.events[i].step, original.events[i].step);
    EXPECT_EQ(read.events[i].beforeStep, original.events[i].beforeStep);
    EXPECT_EQ(read.events[i].input.point, original.events[i].input.point) << "floats come back bit for bit";
    EXPECT_EQ(read.events[i].input.wheelY, original.events[i].input.wheelY);
  }
  EXPECT_EQ(read.events[4].input.key, engine::KeyCode::PageDown);
  EXPECT_EQ(read.entered.draws, 30u);
  EXPECT_TRUE(read.outcome.sameGame(original.outcome));
  EXPECT_NE(text.find("13 before foreground\n13 prop 4\n"), std::string::npos) << text;
}

TEST_F(ReplayTest, ADamagedFileIsRefusedNamingTheFileAndTheLine) {
  const std::string good = replay::formatReplay(sample());
  // Changes the first match in a copy of the good text. If the pattern is no longer there, find
  // gives npos and replace throws, so an outdated case fails instead of testing an undamaged file.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  } cases[] = {
      {"empty", "", "the file is empty"},
      {"not a replay", "hello\n", "not a Starveil replay"},
      {"newer format", replaced("starveil-replay 1", "starveil-replay 2"), "replay format 2"},
      {"cut short", good.substr(0, good.find("9 back")), "cut short"},
      {"unknown input", replaced("9 back", "9 jump"), "line 16: unknown input 'jump'"},
      {"steps go back", replaced("9 back", "2 back"), "step 2 comes after step 5"},
      {"not a number", replaced("eggs 41", "eggs many"), "eggs takes a count"},
      {"a point out of reach", replaced("-0.5 ", "nan "), "move takes a design point"},
      {"a second level", replaced("eggs 41", "level 9"), "a second 'level'"},
      {"header after inputs", replaced("9 back", "9 back\nlang en"), "belongs before the inputs"},
      {"input past the end",
       replaced("end 20 result 1 score 900 stars 0 moves 2 at 18",
                "end 12 result 1 score 900 stars 0 moves 2 at 12"),
       "lies past the end"},
      {"an end after the end", replaced("at 18", "at 21"), "end reads"},
      {"missing record", replaced("lang zh\n", ""), "the 'lang' record is missing"},
      {"binary", std::string("starveil-replay 1\n\0\0", 20), "not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file("damaged.replay", c.text);
    Replay read;
    std::string error;
    EXPECT_FALSE(replay::readReplayFile(path, read, error));
    EXPECT_NE(error.find("the replay " + path + " is damaged"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // A path that cannot be opened as a file gets its own wording, not the "damaged" one.
  Replay read;
  std::string error;
  EXPECT_FALSE(replay::readReplayFile((dir_ / "none.replay").string(), read, error));
  EXPECT_NE(error.find("none.replay cannot be read: no such file"), std::string::npos) << error;
  EXPECT_FALSE(replay::readReplayFile(dir_.string(), read, error));
  EXPECT_NE(error.find(dir_.string() + " cannot be read: it is a folder"), std::string::npos) << error;
}

TEST_F(ReplayTest, AnotherVersionOrLevelFileIsRefusedNotReplayedWrongly) {
  Replay r = sample();
  EXPECT_EQ(replay::refusalOf(r, "x.replay"), "");
  r.gameVersion = "0.0.9";
  EXPECT_NE(replay::refusalOf(r, "x.replay").find("the replay x.replay was recorded by Starveil 0.0.9"),
            std::string::npos);
  // Starting again from the sample leaves one mismatch at a time, so each message can only come
  // from its own check.
  r = sample();
  r.levelFileHash = "fnv1a64:0000000000000000";
  EXPECT_NE(replay::refusalOf(r, "x.replay").find("x.replay was recorded on another level file"),
            std::string::npos);
  r = sample();
  r.level = 9999;
  EXPECT_NE(replay::refusalOf(r, "x.replay").find("plays level 9999"), std::string::npos);
}

TEST_F(ReplayTest, TheShelfKeepsTheLastPlayOfEachLevelTheTenNewest) {
  const std::string shelf = replay::shelfDirIn(dir_.string());
  fs::create_directories(fs::path(shelf) / "level-99.replay");  // not ours: a folder
  file("keep.txt", "mine");
  // The helper writes only into the scratch folder, so the file is moved onto the shelf from
  // there.
  fs::rename(dir_ / "keep.txt", fs::path(shelf) / "notes.txt");
  Replay r = sample();
  std::string error;
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // The time is set back only after shelving, so the play just added is the newest while the shelf
  // is trimmed. With room for ten, level 11 pushes out level 1 and level 12 pushes out level 2.
  for (int level = 1; level <= 12; ++level) {
    r.level = level;
    ASSERT_TRUE(replay::shelveReplay(shelf, r, error)) << error;
    // Played a second apart, an hour ago (distinct times even on a coarse clock).
    fs::last_write_time(fs::path(shelf) / replay::replayFileName(level), past + std::chrono::seconds(level));
  }
  // Level 5 already has a file, so this play replaces it and no other level drops out. Its time is
  // now, an hour past the rest, which brings it to the front.
  r.level = 5;
  ASSERT_TRUE(replay::shelveReplay(shelf, r, error)) << error;
  const std::vector<std::string> kept = replay::shelvedReplays(shelf);
  ASSERT_EQ(kept.size(), replay::kShelfSize);
  EXPECT_EQ(fs::path(kept.front()).filename(), "level-5.replay") << "played again: the newest";
  for (int gone : {1, 2}) EXPECT_FALSE(fs::exists(fs::path(shelf) / replay::replayFileName(gone)));
  EXPECT_TRUE(fs::is_directory(fs::path(shelf) / "level-99.replay"));
  EXPECT_TRUE(fs::exists(fs::path(shelf) / "notes.txt"));
  // The last entry is the oldest one kept, and it must still read as a whole replay.
  Replay read;
  EXPECT_TRUE(replay::readReplayFile(kept.back(), read, error)) << error;
}

// The bot plays a level with props, recorded; the replay, on fresh saves holding the same props,
// ends exactly where the play ended: result, score, stars, moves and step.
TEST_F(ReplayTest, ABotPlayWithPropsPlaysAgainToTheSameEnd) {
  // Granted before the recording starts, so the replay's header notes these props, as the check
  // for one magic finger below expects.
  headless_test::grantOneOfEachProp();
  const std::string path = (dir_ / "bot.replay").string();
  replay::RecorderSettings settings;
  settings.recordFile = path;
  replay::ReplayRecorder::instance().install(settings);
  const headless::BotOptions options = headless_test::greedyBotWithProps();
  std::ostringstream out;
  ASSERT_EQ(headless::runBot(options, {1}, 7, out), 0);
  const headless::Json line = headless::Json::parse(out.str());
  // Taken off before the file is read and before the second play, which must not be recorded in
  // its turn.
  replay::ReplayRecorder::instance().uninstall();

  Replay recorded;
  std::string error;
  ASSERT_TRUE(replay::readReplayFile(path, recorded, error)) << error;
  EXPECT_EQ(recorded.outcome.result, line["result"]);
  EXPECT_EQ(recorded.outcome.score, line["score"]);
  EXPECT_EQ(recorded.props[kPropMagicFinger], 1);
  // Owning props does not mean the bot used them. Without a press among the events, the equal ends
  // below would say nothing about props.
  bool pressed = false;
  for (const ReplayEvent& e : recorded.events) pressed = pressed || e.kind == ReplayEvent::Kind::Prop;
  EXPECT_TRUE(pressed) << "the bot's prop presses are in the replay";

  // Fresh saves, as `starveil-headless --replay` has them; another seed in the generator.
  engine::Director::getInstance()->reset();
  // The props are not granted a second time here; the player has the recording to go by.
  headless_test::freshStore();
  AppDelegate().applicationDidFinishLaunching();
  // A seed unrelated to the recorded play, so a replay that leaned on whatever the generator
  // happened to hold would drift from the recorded end.
  engine::Random::seed(12345);
  replay::ReplayPlayer player(recorded);
  engine::Scene* scene = player.buildScene(error);
  ASSERT_NE(scene, nullptr) << error;
  engine::Director::getInstance()->replaceScene(scene);
  headless::GameClock clock;
  // One frame at a time, to stop as soon as the player is done. The limit, three frames past the
  // recorded end, turns a replay that never finishes into a failed assertion instead of an endless
  // loop.
  for (unsigned long n = 0; !player.finished() && n < recorded.endStep + 3; ++n) clock.frames(1);
  ASSERT_TRUE(player.finished());
  const replay::Outcome replayed = player.outcome();
  EXPECT_TRUE(replayed.sameGame(recorded.outcome))
      << "replayed result " << replayed.result << " score " << replayed.score << " moves " << replayed.moves
      << " at " << replayed.step << "; recorded score " << recorded.outcome.score << " at "
      << recorded.outcome.step;
}

}  // namespace
