#pragma once

#include <string>

// The goal of a level by its mode: a timed level needs the score target with no ice left, a moves
// level the score target, any other mode (drop down) no ice and no goods left.
class LevelGoal {
 public:
  // The level clock's verdict on a tick.
  enum State { kPlaying = 0, kFailed = 1, kWon = 2 };

  static bool isReached(const std::string& mode, int score, int scoreTarget, int iceLeft, int goodsLeft);
};
