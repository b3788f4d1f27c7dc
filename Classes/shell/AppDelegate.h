#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/core/Director.h"

namespace engine {
class Scene;
}  // namespace engine

// The application object: what the engine calls at launch and when the app leaves for the
// background or comes back. Sets up the screen model and search paths, starts the first scene,
// keeps sound and the frame loop in step, and pays the rating reward once on return.
class AppDelegate {
 public:
  // Seams filled by later parts of the game: the first scene (until the start scene exists) and
  // the analytics session. Empty hooks do nothing; without a first-scene hook launch opens an
  // empty scene.
  struct Hooks {
    std::function<engine::Scene*()> createFirstScene;
    std::function<void()> analyticsStartApp;
    std::function<void()> analyticsPause;
    std::function<void()> analyticsResume;
  };
  static Hooks& hooks();

  // Launch: design resolution, frame interval, search paths, first scene, analytics. Never fails.
  bool applicationDidFinishLaunching();
  // The first screen would not open (its box names the file): the game ends once the box is
  // closed, and the window game with status 1.
  bool wasLaunchRefused() const { return launchRefused_; }
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  // Fixed height when the screen is wider than 2:3 (H / W < 1.5), fixed width otherwise.
  static engine::ResolutionPolicy resolutionPolicyForFrame(const engine::Size& frame);

  static constexpr float kDesignWidth = 640;
  static constexpr float kDesignHeight = 960;
  static constexpr double kFrameInterval = 1.0 / 60;
  static constexpr int kSearchPathCount = 5;
  static const char* const kSearchPaths[kSearchPathCount];
  static constexpr int kRateRewardEggs = 20;
  static constexpr const char* kRewardSound = "sound/get_coin.mp3";

  // Slot 12 == 1: the player went to rate the game and has not been paid yet. Pays the 20 eggs
  // once (on return to the foreground, and on entering the map); true when it paid.
  static bool payRateReward();

 private:
  bool launchRefused_ = false;
};
