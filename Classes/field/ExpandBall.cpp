/*
 * Runs three kinds of ball through one hit counter. Eggs and rocks start at one and shrink away
 * when hit. A netted ball starts at two: the first hit frees it to fall and link, and the second
 * removes it along with the eggs and netted balls beside it.
 */
#include "Classes/field/ExpandBall.h"

#include "Classes/field/FieldConstants.h"

ExpandBall* ExpandBall::createWithWorld(b2World* world, const engine::Vec2& position,
                                        const std::string& frameName, const std::string& shapeName,
                                        int type) {
  if (!world || shapeName.empty()) return nullptr;
  ExpandBall* ball = new ExpandBall();
  if (!ball->initWithWorld(world, position, frameName, shapeName, type)) {
    delete ball;
    return nullptr;
  }
  ball->autorelease();
  return ball;
}

bool ExpandBall::initWithWorld(b2World* w, const engine::Vec2& position, const std::string& frameName,
                               const std::string& shapeName, int type) {
  if (!Ball::initWithWorld(w, position, frameName, shapeName)) return false;
  ballScore = 100;
  ballType = type;
  crushCount = 1;
  if (type == kBallTypeNetted) {
    // Hangs in place while the net is on; crush makes the body dynamic when the net comes off.
    body->SetType(b2_staticBody);
    crushCount = 2;
    addCentred("net.png", 1, field::kTagIceLayer);
  } else if (type == kBallTypeRock) {
    body->SetType(b2_staticBody);
  }
  return true;
}

bool ExpandBall::isEableLink() {
  return ballType == kBallTypeNetted && Ball::isEableLink() && crushCount == 1;
}

int ExpandBall::crush(float delay) {
  // Eggs are hit once per crushed neighbour, so there is no crushed test here; a removed ball
  // is gone for good though.
  if (isRemoved()) return 0;
  // Read before the hit can change it: the first hit on a netted ball returns 100 although
  // ballScore then drops to 50, which is what the second hit pays.
  const int score = ballScore;
  --crushCount;
  if (ballType != kBallTypeNetted) {
    baseBallDestroyAndEffect(delay);
    return score;
  }
  if (crushCount == 0) {
    const BallList associates = getAssociateBall();
    baseBallDestroyAndEffect(delay);
    return score + crushAssociates(associates, delay);
  }
  if (crushCount == 1) {
    // The net is gone: from now on an ordinary falling colour ball.
    runEffect(0);
    // This hit did not end the ball, so the mark is cleared and it can take part in play again.
    crushed = false;
    removeChildByTag(field::kTagIceLayer, true);
    ballScore = 50;
    if (body) body->SetType(b2_dynamicBody);
  }
  return score;
}
