/*
 * Tests the score and what is left against the goal of the mode.
 */
#include "Classes/field/rules/LevelGoal.h"

#include "Classes/shell/GameConstants.h"

bool LevelGoal::isReached(const std::string& mode, int score, int scoreTarget, int iceLeft, int goodsLeft) {
  if (mode == kModeClassicTimes) return iceLeft < 1 && score >= scoreTarget;
  if (mode == kModeClassicChains) return score >= scoreTarget;
  // The score plays no part in these modes.
  return iceLeft < 1 && goodsLeft < 1;
}
