/*
 * Finds the dragon eggs and netted balls beside a ball, crushes them for points, and plays the
 * ball's own shrink and removal. Neighbours are gathered into a list first and crushed later, so
 * the walk over the world's bodies is finished before any of them changes.
 */
#include "Classes/field/BaseBall.h"

#include "Classes/field/FieldConstants.h"
#include "engine/actions/Actions.h"

using namespace engine;

BallList BaseBall::getAssociateBall() {
  BallList found;
  if (!world || isRemoved()) return found;
  const Vec2 here = getPosition();
  for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_kinematicBody) continue;
    Ball* other = Ball::fromBody(b);
    if (!other || other == this) continue;
    const int type = other->getBallType();
    if (type != kBallTypeDragonEgg && type != kBallTypeNetted) continue;
    if (other->isEableLink()) continue;
    if (here.distance(other->getPosition()) <= field::kLinkDistance) found.emplace_back(other);
  }
  return found;
}

int BaseBall::crushAssociates(const BallList& balls, float delay) {
  int score = 0;
  for (const BallRef& b : balls) {
    // The list is a snapshot, so both states are tested again: a netted ball freed since then can
    // link and is left alone.
    if (!b->isRemoved() && !b->isEableLink()) score += b->crush(delay);
  }
  return score;
}

void BaseBall::effectCallBack(Node*) {
  runEffect(0);
  destroyBall();
}

void BaseBall::baseBallDestroyAndEffect(float delay) {
  runAction(Sequence::create({DelayTime::create(delay), EaseIn::create(ScaleTo::create(0.1f, 0.0f), 0.3f),
                              CallFuncN::create([this](Node* n) { effectCallBack(n); })}));
}
