#pragma once

#include "apps/replay/Replay.h"
#include "engine/base/Ref.h"

class GameScene;

namespace replay {

// Follows one level play from the step its scene entered: the field's reports of the end and
// how the play stands now, in the terms of the bot's line. Recording and replaying both read
// it, so a play and its replay are measured alike.
class PlayTracker {
 public:
  void start(GameScene& scene, unsigned long entryStep);
  void stop();
  bool active() const { return scene_ != nullptr; }
  GameScene* scene() const { return scene_.get(); }

  // Steps run since the scene entered (the step it entered in is step 0).
  unsigned long stepsPlayed() const;
  unsigned long entryStep() const { return entryStep_; }
  // The field reported the level failed (1) or won (2).
  void reported(int state, int score, int stars);
  // The last report; without one, the level unfinished with the field's score now.
  Outcome outcome() const;

 private:
  engine::RefPtr<GameScene> scene_;
  unsigned long entryStep_ = 0;
  bool haveReport_ = false;
  Outcome report_;
};

}  // namespace replay
