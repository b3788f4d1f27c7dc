// The game without a window: the null backend, a fixed 1/60 s tick, commands from a script or
// standard input, one JSON answer line per command on standard output.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/shell/AppDelegate.h"
#include "apps/common/ArgumentList.h"
#include "apps/common/CommandLine.h"
#include "apps/common/HostSetup.h"
#include "apps/common/ResourceRoot.h"
#include "apps/headless/BotRunner.h"
#include "apps/headless/HeadlessDriver.h"
#include "apps/headless/HeadlessOptions.h"
#include "apps/headless/TempDataDir.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/services/DataDirectoryLock.h"
#include "engine/services/UserDefault.h"

namespace {

int fail(int code, const std::string& message) {
  std::fprintf(stderr, "starveil-headless: %s\n", message.c_str());
  return code;
}

// Another level file for this run; false when it holds no level at all. A relative path is
// taken from the working directory, as a shell user means it; failing that, from the resources.
bool loadLevels(const std::string& path) {
  std::error_code ec;
  const bool here = std::filesystem::is_regular_file(path, ec);
  LevelXmlParse::loadLevelFile(here ? std::filesystem::absolute(path, ec).string() : path);
  return !LevelXmlParse::getGameLevelData().empty();
}

int runDriver(const headless::HeadlessOptions& options) {
  std::ifstream file;
  if (!options.scriptPath.empty()) {
    file.open(options.scriptPath);
    if (!file) return fail(2, "cannot read the script " + options.scriptPath);
  }
  headless::HeadlessDriver driver;
  int errors = 0;
  if (options.game.level > 0) {
    bool ok = false;
    std::cout << driver.answer("level " + std::to_string(options.game.level), &ok) << std::endl;
    if (!ok) ++errors;
  }
  errors += driver.run(options.scriptPath.empty() ? std::cin : file, std::cout);
  // The answers say what failed; the status lets a shell or CI see that something did.
  return errors > 0 ? 1 : 0;
}

// --bot: the levels played by themselves, one JSON line each. Without --seed the run is still
// reproducible: seed 1.
int runBotOptions(const headless::HeadlessOptions& options) {
  std::string error;
  const std::vector<int> levels = headless::botLevels(options.bot, options.game.level, error);
  if (levels.empty()) return fail(2, error);
  const uint64_t seed = options.game.haveSeed ? options.game.seed : 1;
  return headless::runBot(options.bot, levels, seed, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
  headless::HeadlessOptions options;
  std::string error;
  ArgumentList arguments(argc, argv);
  if (!headless::parseHeadlessOptions(arguments.argc(), arguments.argv(), options, error)) {
    std::fputs(commandLineError("starveil-headless", error).c_str(), stderr);
    return 2;
  }
  if (options.game.showHelp) {
    std::printf("%s", headless::headlessUsage().c_str());
    return 0;
  }
  if (options.game.showVersion) {
    std::fputs(versionLine("starveil-headless").c_str(), stdout);
    return 0;
  }
  headless::TempDataDir saves;
  if (options.game.dataDir.empty()) {
    if (!saves.create()) return fail(1, "no folder for the saves (give one with --data-dir)");
    options.game.dataDir = saves.path();
  }
  // Headless means silent, even on a machine with a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  applyGameOptions(options.game);
  std::string lockError;
  if (!engine::DataDirectoryLock::acquire(engine::UserDefault::getDataDirectory(), lockError)) {
    return fail(1, lockError);
  }

  const ResourceSearch resources = findResources(argc > 0 ? argv[0] : nullptr);
  if (resources.root.empty()) return fail(1, resources.failureMessage());
  engine::FileUtils::getInstance()->setResourceRoot(resources.root);

  auto backend = std::make_unique<engine::NullBackend>(engine::Size(640, 960));
  // Nobody looks at a headless frame: ticking without drawing changes nothing a script sees.
  backend->setDrawing(false);
  engine::setBackend(std::move(backend));
  engine::Director* director = engine::Director::getInstance();
  SceneFlow::install();
  installDesktopHost(options.game, false);
  // A script starts on an empty scene; its `launch` opens the title screen as the window does.
  AppDelegate::hooks().createFirstScene = nullptr;
  AppDelegate app;
  app.applicationDidFinishLaunching();

  int code = 0;
  if (!options.levelsPath.empty() && !loadLevels(options.levelsPath)) {
    code = fail(1, "no levels in " + options.levelsPath);
  } else if (options.bot.enabled) {
    code = runBotOptions(options);
  } else {
    code = runDriver(options);
  }
  director->reset();
  uninstallDesktopHost();
  // Whatever launch made and no frame drained yet goes now, before the backend it may name.
  engine::AutoreleasePool::instance().clear();
  engine::setBackend(nullptr);
  // The store closes before its folder may go.
  engine::UserDefault::destroyInstance();
  return code;
}
