#include "apps/replay/PlayTracker.h"

#include "Classes/field/BallsContainer.h"
#include "Classes/play/GameScene.h"
#include "engine/core/Director.h"

namespace replay {

void PlayTracker::start(GameScene& scene, unsigned long entryStep) {
  scene_ = &scene;
  entryStep_ = entryStep;
  haveReport_ = false;
  report_ = Outcome();
}

void PlayTracker::stop() {
  scene_ = nullptr;
}

unsigned long PlayTracker::stepsPlayed() const {
  const unsigned long now = engine::Director::getInstance()->getStepCount();
  return now > entryStep_ ? now - entryStep_ : 0;
}

void PlayTracker::reported(int state, int score, int stars) {
  if (!scene_) return;
  // The field repeats its report until the scene pauses it: the first of a run of equal reports
  // says when the level ended.
  if (haveReport_ && report_.result == state && report_.score == score) return;
  const BallsContainer* field = scene_->getField();
  haveReport_ = true;
  report_.result = state;
  report_.score = score;
  // A lost level earns no stars, whatever the score bar showed.
  report_.stars = state == 2 ? stars : 0;
  report_.moves = field ? field->getMovesMade() : report_.moves;
  report_.step = stepsPlayed();
}

Outcome PlayTracker::outcome() const {
  if (haveReport_) return report_;
  Outcome now;
  now.step = stepsPlayed();
  if (const BallsContainer* field = scene_ ? scene_->getField() : nullptr) {
    now.score = field->getScore();
    now.moves = field->getMovesMade();
  }
  return now;
}

}  // namespace replay
