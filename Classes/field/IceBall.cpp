/*
 * Builds a ball under one or two ice layers and counts the hits it takes. The type picks the
 * layers, the number of hits, the points and whether the body can move. Each accepted hit in
 * crush() earns the ball's points plus those of its associates; the last one destroys the ball.
 */
#include "Classes/field/IceBall.h"

#include "Classes/field/BallsContainer.h"
#include "Classes/field/FieldConstants.h"

IceBall* IceBall::createWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                                  const std::string& shapeName, int type) {
  if (!world || shapeName.empty()) return nullptr;
  IceBall* ball = new IceBall();
  // Not yet autoreleased at this point, so a failed ball has to be deleted by hand.
  if (!ball->initWithWorld(world, position, frameName, shapeName, type)) {
    delete ball;
    return nullptr;
  }
  ball->autorelease();
  return ball;
}

bool IceBall::initWithWorld(b2World* w, const engine::Vec2& position, const std::string& frameName,
                            const std::string& shapeName, int type) {
  if (!Ball::initWithWorld(w, position, frameName, shapeName)) return false;
  // Static unless the type says otherwise: gravity and collisions do not move a nailed ball.
  body->SetType(b2_staticBody);
  ballScore = 500;
  ballType = type;
  switch (type) {
    case kBallTypeIceOneLayer:
      crushCount = 1;
      addCentred("ice.png", 1, field::kTagIceLayer);
      addCentred("nail.png", 2, field::kTagNail);
      break;
    case kBallTypeIceTwoLayers:
      crushCount = 2;
      addCentred("ice.png", 1, field::kTagIceLayer);
      // The same picture turned half round, with its own tag so that the first hit can remove just
      // this layer.
      if (engine::Sprite* second = addCentred("ice.png", 1, field::kTagIceSecondLayer))
        second->setRotation(180);
      addCentred("nail.png", 2, field::kTagNail);
      break;
    case kBallTypeIceLoose:
      crushCount = 2;
      ballScore = 200;
      body->SetType(b2_dynamicBody);
      addCentred("ice.png", 1, field::kTagIceLayer);
      if (engine::Sprite* second = addCentred("ice.png", 1, field::kTagIceSecondLayer))
        second->setRotation(180);
      break;
    default:
      break;
  }
  return true;
}

int IceBall::crush(float delay) {
  if (crushed || isRemoved()) return 0;
  Ball::crush(delay);
  const BallList associates = getAssociateBall();
  int score = ballScore;
  // With two layers the first hit goes from 2 to 1 and the second from 1 to 0, so a nailed ball
  // earns 500 twice. Clearing the crushed flag in between lets the second hit past the check at
  // the top.
  --crushCount;
  if (crushCount == 0) {
    baseBallDestroyAndEffect(delay);
  } else if (crushCount == 1) {
    // One layer thinner, the ball stays and can be picked again.
    runEffect(delay);
    removeChildByTag(field::kTagIceSecondLayer, true);
    if (BallsContainer* c = getContainer()) c->setContainerTouchEable(true);
    crushed = false;
  }
  score += crushAssociates(associates, delay);
  return score;
}
