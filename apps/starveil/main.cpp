// The windowed game: SDL2 backend, the application object, the frame loop until the window closes.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Classes/flow/SceneFlow.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/shell/AppDelegate.h"
#include "apps/common/CommandLine.h"
#include "apps/common/FirstLevel.h"
#include "apps/common/GameLog.h"
#include "apps/common/HostSetup.h"
#include "apps/common/ResourceRoot.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/DataDirectoryLock.h"
#include "engine/services/UserDefault.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  // STARVEIL_LAUNCH_TIMING=1 (scripts/launch-time.sh): the first frame of the first scene is
  // drawn, the seconds from the window's opening (and from the start) to it are printed, and
  // the game ends there.
  const char* timing = std::getenv("STARVEIL_LAUNCH_TIMING");
  const bool timeLaunch = timing && std::strcmp(timing, "1") == 0;
  GameOptions options;
  std::string error;
  if (!parseGameOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "starveil: %s\n%s", error.c_str(), gameOptionsUsage());
    return 2;
  }
  if (options.showHelp) {
    std::printf("Usage: starveil [options]\n%s\n%s", gameOptionsUsage(),
                resourceSearchOrderText(argc > 0 ? argv[0] : nullptr).c_str());
    return 0;
  }
  applyGameOptions(options);
  std::string lockError;
  if (!engine::DataDirectoryLock::acquire(engine::UserDefault::getDataDirectory(), lockError)) {
    // Two games on one player's saves would interleave them: this copy stops before it reads any.
    std::fprintf(stderr, "starveil: %s\n", lockError.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Starveil",
                             ("Starveil cannot start: " + lockError).c_str(), nullptr);
    return 1;
  }
  openGameLog();

  const ResourceSearch resources = findResources(argc > 0 ? argv[0] : nullptr);
  if (resources.root.empty()) {
    std::fprintf(stderr, "starveil: %s\n", resources.failureMessage().c_str());
    return 1;
  }
  engine::FileUtils::getInstance()->setResourceRoot(resources.root);
  const int level = options.level;
  if (level > 0 && !LevelXmlParse::getLevel(level)) {
    std::fprintf(stderr, "starveil: %s\n", LevelXmlParse::missingLevelText(level).c_str());
    return 2;
  }

  auto backend = engine::SdlBackend::create();
  if (!backend) {
    std::fprintf(stderr, "starveil: no display to open a window on\n");
    return 1;
  }
  engine::setBackend(std::move(backend));
  const Clock::time_point windowOpen = Clock::now();

  SceneFlow::install();
  installDesktopHost(options, true);
  // The title screen comes first; --level opens a level directly.
  if (level > 0) openLevelFirst(level);

  AppDelegate app;
  engine::Director* director = engine::Director::getInstance();
  director->setLifecycleHandlers([&app] { app.applicationDidEnterBackground(); },
                                 [&app] { app.applicationWillEnterForeground(); });
  app.applicationDidFinishLaunching();
  if (timeLaunch) {
    director->drawScene();
    const Clock::time_point firstFrame = Clock::now();
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    std::printf("launch-window %.4f\nlaunch-process %.4f\n", seconds(firstFrame - windowOpen),
                seconds(firstFrame - started));
  } else {
    director->runMainLoop();
  }
  director->reset();
  uninstallDesktopHost();
  engine::AudioEngine::end();
  engine::setBackend(nullptr);
  // Everything the player owns is in the one file once the game has stopped.
  engine::UserDefault::destroyInstance();
  return 0;
}
