#pragma once

#include "Classes/field/Ball.h"

namespace engine {
class Sprite;
}

// A fixed, turning hole in the container (type 602) that swallows every reward ball coming
// within 73 points: a shrinking copy flies in and the ball is gone without effect or points.
class BlackHole : public Ball {
 public:
  static BlackHole* createWithWorld(b2World* world, const engine::Vec2& position);
  virtual bool initWithWorld(b2World* world, const engine::Vec2& position);

  // Called by the field on every step while play runs and the scene's touch is on.
  void suckedRewardBall();
  // End of a fly-in: the hole may swallow again.
  void resetLoopFlag() { loopFlag = false; }
  bool isLoopFlag() const { return loopFlag; }

  static constexpr float kReach = 73.0f;
  static constexpr float kFlyInSeconds = 0.4f;

 protected:
  BlackHole() = default;
  using Ball::initWithWorld;

 private:
  // A sprite that looks like the reward ball, for the fly-in; null if its look is missing.
  static engine::Sprite* swallowCopy(Ball* reward);

  bool loopFlag = false;
};
