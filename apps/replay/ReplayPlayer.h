#pragma once

#include <functional>
#include <string>

#include "apps/replay/PlayTracker.h"
#include "apps/replay/Replay.h"

namespace engine {
class Scene;
}

namespace replay {

// Plays a recorded level again: puts the store, the screen area and the random generator as
// the play started, builds the level's scene, and at every step hands the game the inputs
// recorded for it (through the Director, as the backend's would come), until the recorded
// number of steps has run; then no further step runs. One player at a time, and never beside
// the recorder.
class ReplayPlayer {
 public:
  explicit ReplayPlayer(Replay replay);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // The level's scene, for the caller to run; null with `error` when the level does not open.
  engine::Scene* buildScene(std::string& error);

  bool finished() const { return finished_; }
  // How the play stands (once finished: at its end).
  Outcome outcome() const { return finished_ ? outcome_ : tracker_.outcome(); }
  const Replay& replay() const { return replay_; }
  // Called once, as the last recorded step has run.
  std::function<void()> onFinished;

 private:
  void entered(GameScene& scene);
  bool beforeStep(unsigned long step);
  // The inputs recorded for this step: those from before it at once, the rest queued for it.
  void handOver(unsigned long step);

  Replay replay_;
  std::size_t next_ = 0;
  PlayTracker tracker_;
  bool finished_ = false;
  Outcome outcome_;
};

// The "REPLAY" label a film shows over its scene.
void addReplayLabel(engine::Scene& scene);

}  // namespace replay
