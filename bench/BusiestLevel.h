#pragma once

#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"

// The level of the level file that drops the most balls: the heaviest frames a player meets.
inline int busiestLevel() {
  int best = 0, balls = -1;
  for (const auto& entry : LevelXmlParse::getGameLevelData()) {
    if (entry.second->getBallsCount() > balls) {
      balls = entry.second->getBallsCount();
      best = entry.first;
    }
  }
  return best;
}
