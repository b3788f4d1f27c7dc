#pragma once

#include <functional>
#include <string>

#include "apps/replay/PlayTracker.h"
#include "apps/replay/Replay.h"

namespace replay {

// Where recorded plays go, and what the run's host was (a replay needs it again).
struct RecorderSettings {
  // Every play is written here as it ends, the last one kept (--record); empty: nowhere.
  std::string recordFile;
  // The last play of each level, the newest kept (the data folder's replays/); empty: nowhere.
  std::string shelfDir;
  bool videosAvailable = true;
  bool online = true;
  int videoSeconds = 15;
};

// Records every level play of the run: the start (build, store, generator) as the level's
// scene is built, then every input the Director hands the game and every prop pressed without a
// touch, each with its step, until the scene leaves or the run ends. One instance, installed by
// the app after the scene flow.
class ReplayRecorder {
 public:
  static ReplayRecorder& instance();

  void install(const RecorderSettings& settings);
  // Finishes the play being recorded, then stops listening.
  void uninstall();
  bool installed() const { return installed_; }

  // The file the next plays go to (the bot's one file per level).
  void setRecordFile(const std::string& path) { settings_.recordFile = path; }
  // Ends the play being recorded now (the run is ending, or the bot is done with its level) and
  // writes it; nothing when no play is being recorded.
  void finish();
  // A prop button pressed by code, not by a touch (the bot, a script's `prop N`).
  void notePropPress(int prop);

  // Told of every play written: the replay, and a message when writing failed (else empty).
  std::function<void(const Replay& replay, const std::string& error)> onPlayWritten;

 private:
  void levelBuilding(int level);
  void levelEntered(GameScene& scene);
  void record(const ReplayEvent& event);

  RecorderSettings settings_;
  bool installed_ = false;
  bool havePending_ = false;
  Replay pending_;  // the start of a level whose scene was built but has not entered yet
  Replay current_;
  PlayTracker tracker_;
};

}  // namespace replay
