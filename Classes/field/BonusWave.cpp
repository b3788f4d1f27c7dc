#include "Classes/field/BonusWave.h"

#include "Classes/field/FieldConstants.h"
#include "engine/base/Random.h"

BonusWave BonusWave::plan(b2World* world, int ballsCount) {
  BonusWave wave;
  if (!world) return wave;
  // A level without a ball count has nothing to pick from (and no modulo to take).
  const long target = ballsCount > 0 ? engine::Random::below(ballsCount) : -1;
  long index = 0;
  for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_kinematicBody) continue;
    Ball* ball = Ball::fromBody(b);
    if (!ball) continue;
    if (field::isRewardType(ball->getBallType())) wave.rewards.emplace_back(ball);
    if (index == target) wave.picked = ball;
    ++index;
  }
  return wave;
}

int BonusWave::rewardTypeFor(int chainsLeft) {
  return chainsLeft % 2 == 0 ? kBallTypeLightning : kBallTypeCrossLightning;
}
