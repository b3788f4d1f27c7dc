// The windowed game: SDL2 backend, the application object, the frame loop until the window closes.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Classes/flow/SceneFlow.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/shell/AppDelegate.h"
#include "apps/common/ArgumentList.h"
#include "apps/common/CommandLine.h"
#include "apps/common/FirstLevel.h"
#include "apps/common/GameLog.h"
#include "apps/common/HostSetup.h"
#include "apps/common/ResourceRoot.h"
#include "apps/common/TempDataDir.h"
#include "apps/replay/OutcomeLine.h"
#include "apps/replay/ReplayFormat.h"
#include "apps/replay/ReplayIdentity.h"
#include "apps/replay/ReplayPlayer.h"
#include "apps/replay/ReplayRecorder.h"
#include "apps/replay/ReplayShelf.h"
#include "apps/starveil/StartErrorBox.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlDisplay.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/DataDirectoryLock.h"
#include "engine/services/UserDefault.h"

namespace {

// A replay this game will not play: said on the terminal and in a box, since a film may be
// started from a file manager.
int refuseReplay(const std::string& message) {
  std::fprintf(stderr, "starveil: %s\n", message.c_str());
  showStartErrorBox(message);
  return 2;
}

// Every level play is kept as a replay; its line goes to standard output and the log.
void recordPlays(const GameOptions& options) {
  replay::RecorderSettings settings;
  settings.recordFile = options.recordFile;
  settings.shelfDir = replay::shelfDirIn(engine::UserDefault::getDataDirectory());
  settings.videosAvailable = !options.noVideos;
  settings.online = !options.offline;
  settings.videoSeconds = options.videoSeconds;
  replay::ReplayRecorder& recorder = replay::ReplayRecorder::instance();
  recorder.install(settings);
  recorder.onPlayWritten = [](const replay::Replay& play, const std::string& error) {
    const std::string line = replay::outcomeLine(play.level, "player", play.outcome).dump();
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    engine::logInfo("level played: " + line);
    if (!error.empty()) engine::logError(error);
  };
}

// --replay: the level plays as a film (the window's own input off, Escape leaves), and its line
// is printed when the recorded end is reached; the film then stands still.
void showFilm(replay::ReplayPlayer& player, std::string& error) {
  engine::Director* director = engine::Director::getInstance();
  director->setBackendInputFilter([director](const engine::GameInput& input) {
    if (input.type == engine::GameInput::Type::BackKey) director->end();
    return false;
  });
  AppDelegate::hooks().createFirstScene = [&player, &error]() -> engine::Scene* {
    engine::Scene* scene = player.buildScene(error);
    if (scene) replay::addReplayLabel(*scene);
    return scene;
  };
  player.onFinished = [&player, director] {
    auto line = replay::outcomeLine(player.replay().level, "replay", player.outcome());
    line["matches"] = player.outcome().sameGame(player.replay().outcome);
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
    engine::logInfo("replay ended: " + line.dump());
    director->stopAnimation();
  };
}

}  // namespace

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
  ArgumentList arguments(argc, argv);
  if (!parseGameOptions(arguments.argc(), arguments.argv(), options, error)) {
    std::fputs(commandLineError("starveil", error).c_str(), stderr);
    return 2;
  }
  if (options.showHelp) {
    std::printf("Usage: starveil [options]\n%s%s\n%s", gameOptionsUsage(),
                "  --replay FILE    play a replay as a film (its level, on saves of its own, the\n"
                "                   window's input off); Escape leaves\n"
                "  --fps N          the window's frames a second, 10-500 (developers; the game\n"
                "                   itself always steps 60 times a second)\n",
                resourceSearchOrderText(argc > 0 ? argv[0] : nullptr).c_str());
    return 0;
  }
  if (options.showVersion) {
    std::fputs(versionLine("starveil").c_str(), stdout);
    return 0;
  }
  // A film brings its language and host, and plays on saves of its own.
  replay::Replay film;
  const bool playFilm = !options.replayFile.empty();
  TempDataDir filmSaves;
  if (playFilm) {
    if (!replay::readReplayFile(options.replayFile, film, error)) return refuseReplay(error);
    options.lang = film.lang;
    options.noVideos = !film.videosAvailable;
    options.offline = !film.online;
    options.videoSeconds = film.videoSeconds;
    if (!filmSaves.create()) {
      std::fprintf(stderr, "starveil: no folder for the replay's saves\n");
      return 1;
    }
    options.dataDir = filmSaves.path();
  }
  applyGameOptions(options);
  if (engine::UserDefault::getDataDirectory().empty()) {
    std::fprintf(stderr, "starveil: no home folder to keep the saves in; give one with --data-dir\n");
    return 1;
  }
  // Before the lock: a game that cannot be seen must not hold the player's saves.
  if (!engine::openSdlDisplay(STARVEIL_DESKTOP_ID, error)) {
    std::fprintf(stderr, "starveil: %s\n", error.c_str());
    return 1;
  }
  std::string lockError;
  if (!engine::DataDirectoryLock::acquire(engine::UserDefault::getDataDirectory(), lockError)) {
    // Two games on one player's saves would interleave them: this copy stops before it reads any.
    std::fprintf(stderr, "starveil: %s\n", lockError.c_str());
    showStartErrorBox("Starveil cannot start: " + lockError);
    return 1;
  }
  openGameLog();

  const ResourceSearch resources = findResources(argc > 0 ? argv[0] : nullptr);
  if (resources.root.empty()) {
    std::fprintf(stderr, "starveil: %s\n", resources.failureMessage().c_str());
    // Started from a menu, nobody reads standard error: the player sees why nothing opens.
    showStartErrorBox("Starveil cannot start: " + resources.failureMessage());
    return 1;
  }
  engine::FileUtils::getInstance()->setResourceRoot(resources.root);
  if (playFilm) {
    const std::string refusal = replay::refusalOf(film, options.replayFile);
    if (!refusal.empty()) return refuseReplay(refusal);
  }
  const int level = options.level;
  if (level > 0 && !LevelXmlParse::getLevel(level)) {
    std::fprintf(stderr, "starveil: %s\n", LevelXmlParse::missingLevelText(level).c_str());
    return 2;
  }

  engine::SdlBackendOptions window;
  window.iconPath = resources.root + "/desktop/icon_64.png";
  // The window opens where and as big as the player left it.
  window.placementFile = engine::UserDefault::getDataDirectory() + "/window-placement.txt";
  auto backend = engine::SdlBackend::create(window);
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

  std::unique_ptr<replay::ReplayPlayer> player;
  std::string filmError;
  if (playFilm) {
    player = std::make_unique<replay::ReplayPlayer>(film);
    showFilm(*player, filmError);
  } else {
    recordPlays(options);
  }

  AppDelegate app;
  engine::Director* director = engine::Director::getInstance();
  director->setLifecycleHandlers([&app] { app.applicationDidEnterBackground(); },
                                 [&app] { app.applicationWillEnterForeground(); });
  app.applicationDidFinishLaunching();
  if (options.fps > 0) director->setAnimationInterval(1.0 / options.fps);
  if (!filmError.empty()) {
    std::fprintf(stderr, "starveil: the replay %s cannot be played: %s\n", options.replayFile.c_str(),
                 filmError.c_str());
    director->end();
  }
  if (timeLaunch) {
    director->drawScene();
    const Clock::time_point firstFrame = Clock::now();
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    std::printf("launch-window %.4f\nlaunch-process %.4f\n", seconds(firstFrame - windowOpen),
                seconds(firstFrame - started));
  } else {
    director->runMainLoop();
  }
  // The play under way when the window closed is kept too.
  replay::ReplayRecorder::instance().uninstall();
  player.reset();
  director->reset();
  uninstallDesktopHost();
  engine::AudioEngine::end();
  engine::setBackend(nullptr);
  // Everything the player owns is in the one file once the game has stopped.
  engine::UserDefault::destroyInstance();
  return filmError.empty() && !app.wasLaunchRefused() ? 0 : 1;
}
