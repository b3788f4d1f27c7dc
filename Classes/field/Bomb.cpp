/*
 * Makes a coloured ball with a flame over it, picks the balls its blast hits and shows the
 * particle burst. getAssociateBall walks the world and leaves the decision on type and distance to
 * reaches, which needs no bomb and can be asked on its own. runEffect only draws and sounds the
 * blast; it destroys nothing.
 */
#include "Classes/field/Bomb.h"

#include "Classes/field/FieldConstants.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

Bomb* Bomb::createWithWorld(b2World* world, const Vec2& position, const std::string& frameName,
                            const std::string& shapeName) {
  if (!world || shapeName.empty()) return nullptr;
  Bomb* bomb = new Bomb();
  if (!bomb->initWithWorld(world, position, frameName, shapeName)) {
    delete bomb;
    return nullptr;
  }
  bomb->autorelease();
  return bomb;
}

bool Bomb::initWithWorld(b2World* w, const Vec2& position, const std::string& frameName,
                         const std::string& shapeName) {
  if (!Ball::initWithWorld(w, position, frameName, shapeName)) return false;
  ballScore = 0;
  if (Sprite* fire = addCentred("fire_1.png", 1, kInvalidTag)) {
    const float width = fire->getContentSize().width;
    if (width > 0) fire->setScale(120.0f / width);
    if (Animate* animate =
            AnimationManager::shareAnimationManager()->createAnimate(AnimationManager::kFire)) {
      fire->runAction(RepeatForever::create(animate));
    }
  }
  return true;
}

int Bomb::crush(float delay) {
  return crushAndHit(delay, delay);
}

bool Bomb::reaches(int type, float distance) {
  // Types from 500 up are spared at any distance, which keeps the goods items out of the blast.
  if (type >= 500) return false;
  // Both limits are inclusive. At 75 points a rock is hit, as 75 is under 78, but a colour ball is
  // not, as its limit is 73.
  return distance <= (type == kBallTypeRock ? field::kBombRockReach : field::kBombReach);
}

BallList Bomb::getAssociateBall() {
  BallList hits;
  if (!world) return hits;
  const Vec2 here = getPosition();
  for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_kinematicBody) continue;
    Ball* other = Ball::fromBody(b);
    // A ball already marked crushed is left out, so it is not listed for a second hit.
    if (!other || other == this || other->isCrushed()) continue;
    if (reaches(other->getBallType(), here.distance(other->getPosition()))) hits.emplace_back(other);
  }
  return hits;
}

void Bomb::runEffect(float delay) {
  // The sound is requested at once, not after the delay, and even when there is no parent or
  // particle system to show.
  AudioManager::playEffect(AudioManager::kEffectBomb);
  Node* parent = getParent();
  ParticleSystem* blast = ParticleSystem::create("effect/bomb.plist");
  if (!parent || !blast) return;
  blast->setAnchorPoint(Vec2(0.5f, 0.5f));
  blast->setPosition(getPosition());
  blast->setVisible(false);
  // Emission waits for the show, so a delayed blast is not spent while hidden; then it goes.
  blast->stopSystem();
  parent->addChild(blast, field::kZEffect);
  // The callback holds this reference so the system is still alive when it fires. Automatic
  // removal is switched on only after the restart, since a stopped, empty system could otherwise
  // count as finished.
  RefPtr<ParticleSystem> burst(blast);
  blast->runAction(Sequence::create({DelayTime::create(delay), Show::create(), CallFunc::create([burst]() {
                                       burst->resetSystem();
                                       burst->setAutoRemoveOnFinish(true);
                                     })}));
}
