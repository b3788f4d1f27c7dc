/*
 * Turns a tap into a bolt along the ball's axis. getAssociateBall() casts the ray, returns the
 * balls it met and stores the length and centre of the bolt; runEffect() draws from those two
 * stored values, so the cast has to come first.
 */
#include "Classes/field/LightningBall.h"

#include "Classes/field/FieldConstants.h"
#include "Classes/field/LightningBolt.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"

using namespace engine;

LightningBall* LightningBall::createWithWorld(b2World* world, const Vec2& position) {
  if (!world) return nullptr;
  LightningBall* ball = new LightningBall();
  if (!ball->initWithWorld(world, position)) {
    delete ball;
    return nullptr;
  }
  ball->autorelease();
  return ball;
}

bool LightningBall::initWithWorld(b2World* w, const Vec2& position) {
  if (!Ball::initWithWorld(w, position, "crystal_ball.png", names[0])) return false;
  ballScore = 0;
  addOverlay("v_ball_1.png", AnimationManager::kLightningBall);
  return true;
}

int LightningBall::crush(float delay) {
  return crushAndHit(delay, delay);
}

BallList LightningBall::getAssociateBall() {
  // Without a body there is no angle to cast along, and the stored length and centre stay as they
  // were.
  if (!body) return {};
  const Vec2 here = getPosition();
  const float theta = body->GetAngle();
  RaycastCallback callback;
  LightningBolt::cast(world, BoltGeometry::mainBolt(here, theta), callback);
  const BoltGeometry::Span span =
      BoltGeometry::effectSpan(callback.wallPoints, LightningBolt::ballPoints(callback, 0), here);
  effectLength = span.length;
  effectCentre = span.centre;
  return callback.balls;
}

void LightningBall::runEffect(float delay) {
  AudioManager::playEffect(AudioManager::kEffectFlash);
  // The body's angle is in radians and the sprite's rotation in degrees, hence the factor.
  const float theta = body ? body->GetAngle() : 0.0f;
  LightningBolt::show(getParent(), effectCentre, effectLength, theta * field::kRadToSpriteDegrees, delay);
}
