/*
 * Casts two bolts at right angles through the ball, collects the balls they hit and draws a flash
 * along each. getAssociateBall does the casting and also stores the centre and length of both
 * flashes, which runEffect reads, so the search has to run before the effect. Both take their
 * direction from the body's angle, so the bolts turn with the ball.
 */
#include "Classes/field/CrossLightningBall.h"

#include <algorithm>

#include "Classes/field/FieldConstants.h"
#include "Classes/field/LightningBolt.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"

using namespace engine;

CrossLightningBall* CrossLightningBall::createWithWorld(b2World* world, const Vec2& position) {
  if (!world) return nullptr;
  CrossLightningBall* ball = new CrossLightningBall();
  if (!ball->initWithWorld(world, position)) {
    delete ball;
    return nullptr;
  }
  ball->autorelease();
  return ball;
}

bool CrossLightningBall::initWithWorld(b2World* w, const Vec2& position) {
  if (!Ball::initWithWorld(w, position, "crystal_ball.png", names[0])) return false;
  ballScore = 0;
  addOverlay("c_ball_1.png", AnimationManager::kCrossLightningBall);
  return true;
}

int CrossLightningBall::crush(float delay) {
  return crushAndHit(delay, delay);
}

BallList CrossLightningBall::getAssociateBall() {
  if (!body) return {};
  const Vec2 here = getPosition();
  const float theta = body->GetAngle();
  RaycastCallback callback;
  LightningBolt::cast(world, BoltGeometry::mainBolt(here, theta), callback);
  BoltGeometry::Span span =
      BoltGeometry::effectSpan(callback.wallPoints, LightningBolt::ballPoints(callback, 0), here);
  firstEffectLength = span.length;
  firstEffectCentre = span.centre;

  // Marks where the second bolt's finds begin in the shared list. With 3 balls from the first cast
  // and 5 in total, indexes 3 and 4 are examined below.
  const std::size_t firstCount = callback.balls.size();
  // The second span must be measured against its own walls only, while the balls stay because the
  // result covers both bolts.
  callback.wallPoints.clear();
  LightningBolt::cast(world, BoltGeometry::crossBolt(here, theta), callback);
  // The second picture spans the balls only the second bolt found.
  std::vector<Vec2> secondOnly;
  for (std::size_t i = firstCount; i < callback.balls.size(); ++i) {
    Ball* b = callback.balls[i].get();
    const bool alsoFirst = std::any_of(callback.balls.begin(), callback.balls.begin() + firstCount,
                                       [b](const BallRef& r) { return r.get() == b; });
    if (!alsoFirst) secondOnly.push_back(b->getPosition());
  }
  span = BoltGeometry::effectSpan(callback.wallPoints, secondOnly, here);
  secondEffectLength = span.length;
  secondEffectCentre = span.centre;
  return callback.balls;
}

void CrossLightningBall::runEffect(float delay) {
  AudioManager::playEffect(AudioManager::kEffectFlash);
  const float theta = body ? body->GetAngle() : 0.0f;
  // A body turned a quarter counter-clockwise has theta of about 1.571, so the first flash is
  // rotated by about -90 degrees and the second by 0.
  const float rotation = theta * field::kRadToSpriteDegrees;
  LightningBolt::show(getParent(), firstEffectCentre, firstEffectLength, rotation, delay);
  LightningBolt::show(getParent(), secondEffectCentre, secondEffectLength, rotation + 90, delay);
}
