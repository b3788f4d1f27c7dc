#pragma once

#include <box2d/box2d.h>

#include "Classes/field/Ball.h"

// What one wave of the bonus phase works on: a random ball of the world to turn into lightning
// and the reward balls on the field that go off.
class BonusWave {
 public:
  // Walks the world's balls (kinematic link bodies aside) in body order. ballsCount is the level's
  // ball count that the pick is drawn from; with none, no ball is picked.
  static BonusWave plan(b2World* world, int ballsCount);
  // The reward ball the wave leaves where the picked ball was: lightning on an even number of
  // moves left, cross lightning on an odd one.
  static int rewardTypeFor(int chainsLeft);

  BallRef picked;    // null when no ball was picked
  BallList rewards;  // may hold the picked ball: whoever removes it must skip it here
};
