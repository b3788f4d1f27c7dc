#pragma once

// Writes what the end of a level leaves in the store: the level's best record ("Game_Level")
// and the reward eggs. A record is never made worse: a pass is never turned back into a loss,
// and a better score is never replaced by a lower one of the same standing.
class LevelResultRecorder {
 public:
  static constexpr int kLockUnlocked = 1;
  static constexpr int kLockPassed = 2;

  // A won level: {lock 2, score, stars} unless the record is already passed with a score at
  // least as high. True when the record was written.
  static bool recordWin(int level, int score, int stars);
  // A lost level: {lock 1, score, 0} over an unpassed record with a lower score, or as a new
  // record when the score is above 0. True when the record was written.
  static bool recordLoss(int level, int score);
  // Adds the eggs to the balance (never lowers it, never wraps); the new balance.
  static int addRewardEggs(int eggs);
};
