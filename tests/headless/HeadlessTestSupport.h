#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/BotOptions.h"
#include "apps/headless/HeadlessDriver.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/UserDefault.h"

namespace headless_test {

// The null backend at the design size, ticking without drawing as the headless driver's does
// (nobody looks at these frames, and drawing them was most of a bot test's time); installed once
// and kept, so tests may resize its frame.
inline engine::NullBackend& nullBackend() {
  auto* backend = dynamic_cast<engine::NullBackend*>(engine::currentBackend());
  if (!backend) {
    auto made = std::make_unique<engine::NullBackend>(engine::Size(640, 960));
    backend = made.get();
    engine::setBackend(std::move(made));
  }
  backend->setDrawing(false);
  return *backend;
}

// Empties the binary's private store, as on a fresh install.
inline void freshStore() {
  const std::string file = engine::UserDefault::getDataDirectory() + "/" + engine::UserDefault::kFileName;
  engine::UserDefault::destroyInstance();
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix, ec);
}

// The game launched over the baked resources on a fresh store, as the headless driver starts it
// for a new player (CTest's one test a process gives the same); each test ends with the Director
// cleared, what it made freed and the scene flow's hooks empty (a test that installed the flow
// must not hand the title screen to the next one).
class LaunchedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    freshStore();
    nullBackend();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(STARVEIL_RESOURCE_DIR);
    files->setSearchPaths({});
    files->purgeCachedEntries();
    engine::Director::getInstance()->reset();
    engine::MessageBox::clearShown();
    AppDelegate().applicationDidFinishLaunching();
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::instance().clear();
    SceneFlow::uninstall();
  }
};

// Each line of the driver's output, parsed.
inline std::vector<headless::Json> jsonLines(const std::string& text) {
  std::vector<headless::Json> parsed;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) parsed.push_back(headless::Json::parse(line));
  return parsed;
}

// A script run through a fresh driver: every answer line, parsed; the count of failed commands
// goes to `errors` when asked for.
inline std::vector<headless::Json> runScript(const std::string& script, int* errors = nullptr) {
  std::istringstream in(script);
  std::ostringstream out;
  headless::HeadlessDriver driver;
  const int failed = driver.run(in, out);
  if (errors) *errors = failed;
  return jsonLines(out.str());
}

inline bool ok(const headless::Json& answer) {
  return answer.value("ok", false);
}
inline std::string error(const headless::Json& answer) {
  return answer.value("error", std::string());
}

// The launched game with the real scene flow, driven by scripts as a player would.
class ScriptedGameTest : public LaunchedGameTest {
 protected:
  void SetUp() override {
    LaunchedGameTest::SetUp();
    SceneFlow::install();
  }
  static std::vector<headless::Json> run(const std::string& script, int* errors = nullptr) {
    return runScript(script, errors);
  }
};

// One of each prop in the store, for a bot that uses them.
inline void grantOneOfEachProp() {
  for (int type = 1; type <= kPropCount; ++type)
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, type, 1);
}

// The greedy bot with the props it owns, capped at two minutes of game time a level.
inline headless::BotOptions greedyBotWithProps() {
  headless::BotOptions options;
  options.enabled = true;
  options.mode = "greedy";
  options.useProps = true;
  options.maxSeconds = 120;
  return options;
}

}  // namespace headless_test
