#pragma once

#include "engine/base/Geometry.h"

// What the play field tells the game scene: new numbers for the bars and the end of the level.
class BallsContainerListener {
 public:
  virtual ~BallsContainerListener() = default;
  virtual void onUpdateScore(int score) = 0;
  virtual void onUpdateChains(int chainsLeft) = 0;
  virtual void onUpdateTimes(int timesLeft) = 0;
  // Goods collected so far by kind, and where the last one left the field (parent space).
  virtual void onUpdateCollectGoods(int mascots, int gems, int plants, const engine::Vec2& where) = 0;
  // state 1 = failed, 2 = won.
  virtual void onUpdateGameState(int state, int mascots, int gems, int plants, int iceLeft, int score,
                                 int eggsEarned) = 0;
};
