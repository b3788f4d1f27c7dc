/*
 * Builds a ball worth 50 points and, on a crush, adds up its own score and what its associates
 * return.
 */
#include "Classes/field/NormalBall.h"

NormalBall* NormalBall::createWithWorld(b2World* world, const engine::Vec2& position,
                                        const std::string& frameName, const std::string& shapeName) {
  if (!world || shapeName.empty()) return nullptr;
  NormalBall* ball = new NormalBall();
  if (!ball->initWithWorld(world, position, frameName, shapeName)) {
    delete ball;
    return nullptr;
  }
  ball->autorelease();
  return ball;
}

bool NormalBall::initWithWorld(b2World* w, const engine::Vec2& position, const std::string& frameName,
                               const std::string& shapeName) {
  if (!Ball::initWithWorld(w, position, frameName, shapeName)) return false;
  ballScore = 50;
  crushCount = 1;
  return true;
}

int NormalBall::crush(float delay) {
  // A ball already crushed or removed returns 0, so its score is not added again when a neighbour
  // reaches it.
  if (crushed || isRemoved()) return 0;
  Ball::crush(delay);
  int score = ballScore;
  // Collected before this ball is destroyed, so the list does not depend on what the removal
  // leaves behind.
  const BallList associates = getAssociateBall();
  baseBallDestroyAndEffect(delay);
  score += crushAssociates(associates, delay);
  return score;
}
