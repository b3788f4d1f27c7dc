// The whole game with the keys alone, and with a gamepad alone: title, map, a level won through
// the bead cursor, and on to the next level. The greedy bot only decides which bead to take;
// every move reaches the game as a key.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "Classes/shell/GameConstants.h"
#include "HeadlessTestSupport.h"
#include "apps/headless/BotMove.h"
#include "apps/headless/CommandRunner.h"
#include "apps/headless/FieldLocator.h"
#include "apps/headless/FocusCommands.h"
#include "engine/base/Random.h"

using headless::Json;
using headless_test::error;
using headless_test::ok;

namespace {

// The names of one input device's keys in a script.
struct Device {
  const char* prefix;  // "key " or "pad "
  const char* next;    // to the next button
  const char* press;
  const char* back;
  const char* settings;     // the settings panel on a level
  const char* magicFinger;  // the second prop
};
constexpr Device kKeyboard{"key ", "tab", "enter", "back", "back", "2"};
constexpr Device kGamepad{"pad ", "x", "a", "b", "start", "lt"};

class HeadlessKeysTest : public headless_test::ScriptedGameTest,
                         public ::testing::WithParamInterface<Device> {
 protected:
  Json cmd(const std::string& line) {
    Json answer = runner.run(line);
    EXPECT_TRUE(ok(answer)) << line << ": " << error(answer);
    return answer;
  }
  Json input(const std::string& name) { return cmd(std::string(GetParam().prefix) + name); }
  Json dump() { return cmd("dump"); }
  // Steps the focus to the button named `name` (the screen may still be sliding it in) and
  // presses it.
  void pressButton(const std::string& name) {
    // The first key after the mouse (or at the start) only shows where the focus is.
    if (!dump()["focusShown"].get<bool>()) input(GetParam().next);
    for (int i = 0; i < 40 && dump()["focus"] != name; ++i) {
      input(GetParam().next);
      cmd("frames 5");
    }
    ASSERT_EQ(dump()["focus"], name);
    input(GetParam().press);
  }
  void waitForScene(const std::string& scene) {
    for (int i = 0; i < 60 && dump()["scene"] != scene; ++i) cmd("frames 10");
    ASSERT_EQ(dump()["scene"], scene);
  }
  // Arrows toward a field point until the cursor is on the bead there; false when it cannot get
  // there.
  bool cursorTo(const engine::Vec2& target) {
    std::map<std::string, int> visits;
    for (int step = 0; step < 40; ++step) {
      const Json cursor = headless::dumpFocus()["cursor"];
      if (cursor.is_null()) {
        input(GetParam().next);  // into the field from a button
        continue;
      }
      const float dx = target.x - cursor[0].get<float>(), dy = target.y - cursor[1].get<float>();
      if (std::hypot(dx, dy) < 2) return true;
      // The larger offset first; beads are a few dozen points apart. Back where it was before,
      // the other way round (a bead up and to the right is reached by up, not by right).
      const bool again = ++visits[cursor.dump()] > 1;
      const bool across = (std::fabs(dx) > std::fabs(dy)) != again;
      input(across ? (dx > 0 ? "right" : "left") : (dy > 0 ? "up" : "down"));
      if (headless::dumpFocus()["cursor"] == cursor)
        input(across ? (dy > 0 ? "up" : "down") : (dx > 0 ? "right" : "left"));
    }
    return false;
  }
  // Plays the running level out with the cursor; true when it was won.
  bool playLevel() {
    for (int move = 0; move < 60; ++move) {
      cmd("settle 10");
      const Json state = dump();
      if (!state["dialogs"].empty()) {
        EXPECT_EQ(state["dialogs"][0], "PassLevelDialog") << state["field"].dump();
        return state["dialogs"][0] == "PassLevelDialog";
      }
      BallsContainer* field = headless::runningField();
      if (!field) return false;
      const headless::BotMove best = headless::chooseGreedyMove(*field);
      if (best.kind == headless::BotMove::Kind::None) {
        cmd("frames 30");
        continue;
      }
      if (!cursorTo(best.point)) {
        ++misses;
        continue;  // the beads moved: choose again
      }
      input(GetParam().press);
      ++presses;
    }
    return false;
  }

  headless::CommandRunner runner;
  int presses = 0, misses = 0;
};

TEST_P(HeadlessKeysTest, TitleToMapToAWonLevelAndTheNext) {
  engine::Random::seed(7);
  cmd("date 20270101");
  cmd("launch");
  // The daily award's box, then the title's play button, the first key showing the focus.
  pressButton("messageOk");
  pressButton("playgame");
  waitForScene("MapSceneLayer");
  pressButton("messageOk");  // the new player's award
  pressButton("level 1");
  cmd("frames 40");
  EXPECT_EQ(dump()["dialogs"], Json::array({"LevelDetailDialog"}));
  pressButton("play");
  waitForScene("GameScene");
  // The first level opens the help, which the first time only its own buttons close.
  cmd("frames 30");
  EXPECT_EQ(dump()["guide"]["page"], 1);
  pressButton("close");
  cmd("seconds 3");
  ASSERT_TRUE(playLevel()) << presses << " presses, " << misses << " misses; "
                           << dump()["field"].dump().substr(0, 400);
  pressButton("next");
  for (int i = 0; i < 30 && dump()["dialogs"] != Json::array({"LevelDetailDialog"}); ++i) cmd("frames 10");
  EXPECT_EQ(dump()["dialogs"], Json::array({"LevelDetailDialog"})) << dump()["scene"];
  pressButton("play");
  cmd("seconds 2");
  const Json state = dump();
  EXPECT_EQ(state["scene"], "GameScene");
  EXPECT_EQ(state["field"]["level"], 2);
  EXPECT_FALSE(state["cursor"].is_null());

  // The settings panel opens and closes on its key, and the cursor comes back.
  input(GetParam().settings);
  cmd("frames 40");
  EXPECT_EQ(dump()["dialogs"], Json::array({"SettingLayer"}));
  input(GetParam().settings);
  cmd("frames 40");
  EXPECT_EQ(dump()["dialogs"], Json::array());
  EXPECT_FALSE(dump()["cursor"].is_null());

  // Magic Finger on its key: the first press starts the chain and holds it, the next ends it.
  cmd("settle 10");
  input(GetParam().magicFinger);
  cmd("frames 30");
  EXPECT_EQ(dump()["field"]["usePropType"], kPropMagicFinger);
  input(GetParam().press);
  EXPECT_TRUE(dump()["field"]["touchActive"].get<bool>());
  input("right");
  input(GetParam().press);
  EXPECT_FALSE(dump()["field"]["touchActive"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndGamepad, HeadlessKeysTest, ::testing::Values(kKeyboard, kGamepad),
                         [](const ::testing::TestParamInfo<Device>& info) {
                           return std::string(info.param.prefix) == "key " ? "Keyboard" : "Gamepad";
                         });

}  // namespace
