/*
 * Turns the game scene's callbacks and the Director's input stream into one Replay per level play.
 * levelBuilding snapshots the start into pending_; levelEntered moves it to current_ and starts
 * the tracker, and inputs and prop presses are then appended until finish() stamps the end and
 * passes the replay to the writers. An active tracker marks a play as open, which is why finish()
 * can be called from several places and returns at once when nothing is being recorded.
 */
#include "apps/replay/ReplayRecorder.h"

#include "Classes/play/GameScene.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "apps/replay/ReplayFormat.h"
#include "apps/replay/ReplayIdentity.h"
#include "apps/replay/ReplayShelf.h"
#include "engine/core/Director.h"

namespace replay {

ReplayRecorder& ReplayRecorder::instance() {
  static ReplayRecorder recorder;
  return recorder;
}

void ReplayRecorder::install(const RecorderSettings& settings) {
  settings_ = settings;
  installed_ = true;
  havePending_ = false;
  GameSceneSeams& seams = gameSceneSeams();
  seams.levelBuilding = [this](int level) { levelBuilding(level); };
  seams.levelEntered = [this](GameScene& scene) { levelEntered(scene); };
  seams.levelOutcome = [this](GameScene& scene, int state, int score, int stars) {
    if (tracker_.scene() == &scene) tracker_.reported(state, score, stars);
  };
  seams.levelLeaving = [this](GameScene& scene) {
    if (tracker_.scene() == &scene) finish();
  };
  engine::Director::getInstance()->setInputObserver(
      [this](unsigned long step, bool inStep, const engine::GameInput& input) {
        if (!tracker_.active()) return;
        ReplayEvent event;
        // Steps are stored relative to the level's entry, so the replay does not depend on what
        // ran before it: an input at Director step 130 in a play entered at step 100 is stored as
        // step 30.
        event.step = step - tracker_.entryStep();
        event.beforeStep = !inStep;
        event.input = input;
        record(event);
      });
}

void ReplayRecorder::uninstall() {
  finish();
  if (!installed_) return;
  installed_ = false;
  GameSceneSeams& seams = gameSceneSeams();
  seams.levelBuilding = nullptr;
  seams.levelEntered = nullptr;
  seams.levelOutcome = nullptr;
  seams.levelLeaving = nullptr;
  engine::Director::getInstance()->setInputObserver(nullptr);
}

void ReplayRecorder::levelBuilding(int level) {
  Replay& r = pending_;
  // One start is held at a time: a second level built before the first enters replaces it.
  r = Replay();
  r.gameVersion = gameVersion();
  r.levelFileHash = levelFileHash();
  r.level = level;
  r.built = engine::Random::state();
  r.view = engine::Director::getInstance()->getWinSize();
  r.lang = StringValue::isChinese() ? "zh" : "en";
  for (int type = 1; type <= kPropCount; ++type)
    r.props[type] = MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type);
  r.eggs = MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
  r.guideSeen = MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide) != 0;
  r.videosAvailable = settings_.videosAvailable;
  r.online = settings_.online;
  r.videoSeconds = settings_.videoSeconds;
  havePending_ = true;
}

void ReplayRecorder::levelEntered(GameScene& scene) {
  // A scene entering again (it never does today) or one built before we listened is no new play.
  if (!havePending_ || pending_.level != scene.getLevelNum()) return;
  // A play still open is written out before current_ is overwritten with the new start.
  finish();
  current_ = pending_;
  havePending_ = false;
  current_.entered = engine::Random::state();
  tracker_.start(scene, engine::Director::getInstance()->getStepCount());
}

void ReplayRecorder::record(const ReplayEvent& event) {
  current_.events.push_back(event);
}

void ReplayRecorder::notePropPress(int prop) {
  if (!tracker_.active()) return;
  ReplayEvent event;
  event.step = tracker_.stepsPlayed();
  event.kind = ReplayEvent::Kind::Prop;
  event.prop = prop;
  record(event);
}

void ReplayRecorder::finish() {
  if (!tracker_.active()) return;
  current_.endStep = tracker_.stepsPlayed();
  current_.outcome = tracker_.outcome();
  // Stopped after the end step and outcome are read, but before onPlayWritten, so a callback that
  // calls finish() again does not write the play twice.
  tracker_.stop();
  std::string error;
  if (!settings_.recordFile.empty()) writeReplayFile(settings_.recordFile, current_, error);
  if (!settings_.shelfDir.empty()) {
    std::string shelfError;
    // The shelf is tried even when the record file failed; if both fail, the record file's message
    // is the one reported.
    if (!shelveReplay(settings_.shelfDir, current_, shelfError) && error.empty()) error = shelfError;
  }
  if (onPlayWritten) onPlayWritten(current_, error);
  current_ = Replay();
}

}  // namespace replay
