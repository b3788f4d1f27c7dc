#pragma once

#include "Classes/shell/MyCCUserDefault.h"

// Writes what the end of a level leaves in the store: the result ("CurrentLevel_Data"), the
// level's best record ("Game_Level"), the reward eggs and the next level's unlock request. A
// record is never made worse: a pass is never turned back into a loss, and a better score is
// never replaced by a lower one of the same standing.
class LevelResultRecorder {
 public:
  static constexpr int kLockUnlocked = 1;
  static constexpr int kLockPassed = 2;

  // The whole end of a level as one store transaction, so a crash leaves all of it or none (a
  // level passed always has its eggs paid): the result; for a win the level's record, the
  // reward eggs and, while the next level is still locked, "Lock_Next_Level" 2 (the map then
  // unlocks it); for a loss the level's record. False when it could not be committed.
  static bool recordEnd(const MyCCUserDefault::CurrentLevelData& result, bool won);

  // A won level: {lock 2, score, stars} unless the record is already passed with a score at
  // least as high. True when the record was written.
  static bool recordWin(int level, int score, int stars);
  // A lost level: {lock 1, score, 0} over an unpassed record with a lower score, or as a new
  // record when the score is above 0. True when the record was written.
  static bool recordLoss(int level, int score);
  // Adds the eggs to the balance (never lowers it, never wraps); the new balance.
  static int addRewardEggs(int eggs);
};
