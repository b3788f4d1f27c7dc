/*
 * Sends a falling stone to each ball chosen from the whole world. getAssociateBall() fills the
 * target list, runEffect() reads it to build the stones and their blasts, and crush() empties it
 * at the end. An effect run before the targets are chosen therefore shows nothing.
 */
#include "Classes/field/MeteorBall.h"

#include "Classes/field/FieldConstants.h"
#include "Classes/field/rules/MeteorTargets.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

using namespace engine;

namespace {
constexpr float kMeteorLanding = 0.6f;
}

MeteorBall* MeteorBall::createWithWorld(b2World* world, const Vec2& position) {
  if (!world) return nullptr;
  MeteorBall* ball = new MeteorBall();
  if (!ball->initWithWorld(world, position)) {
    delete ball;
    return nullptr;
  }
  ball->autorelease();
  return ball;
}

bool MeteorBall::initWithWorld(b2World* w, const Vec2& position) {
  if (!Ball::initWithWorld(w, position, "crystal_ball.png", names[0])) return false;
  ballScore = 0;
  addOverlay("m_ball_1.png", AnimationManager::kMeteorBall);
  return true;
}

int MeteorBall::crush(float delay) {
  // The second time is 0.6 s after the first, just past the 0.5 s fall of a stone. With a delay of
  // 1.0 the two values are 1.0 and 1.6, while a stone shown at 1.0 arrives at 1.5.
  const int points = crushAndHit(delay, delay + kMeteorLanding);
  targets.clear();
  return points;
}

BallList MeteorBall::getAssociateBall() {
  targets.clear();
  if (!world) return {};
  const Vec2 here = getPosition();
  BallList walked;
  std::vector<MeteorTargets::Candidate> candidates;
  for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_kinematicBody) continue;
    Ball* other = Ball::fromBody(b);
    if (!other || other == this) continue;
    // Both lists grow together, so an index into the candidates is also an index into the walked
    // balls. Pushing to one without the other would send stones to the wrong balls.
    walked.emplace_back(other);
    candidates.push_back({other->getBallType(), here.distance(other->getPosition())});
  }
  for (std::size_t i : MeteorTargets::select(candidates)) targets.push_back(walked[i]);
  return targets;
}

void MeteorBall::runEffect(float delay) {
  Node* parent = getParent();
  if (!parent || targets.empty()) return;
  SpriteBatchNode* meteors = SpriteBatchNode::create("image/meteor.png", 10);
  if (!meteors) return;
  ParticleBatchNode* blasts = nullptr;
  for (const BallRef& target : targets) {
    // Read once, before the delay: the stone flies to this point even if the ball moves meanwhile.
    const Vec2 at = target->getPosition();
    ParticleSystem* blast = ParticleSystem::create("effect/meteorbomb.plist");
    if (blast) {
      // Made from the first blast's texture, which suits the rest because a particle batch draws
      // with one texture and all blasts load the same file.
      if (!blasts) blasts = ParticleBatchNode::createWithTexture(blast->getTexture(), 500);
      blast->setAnchorPoint(Vec2(0.5f, 0.5f));
      blast->setPosition(at);
      blast->setVisible(false);
      blast->stopSystem();  // it bursts when the stone lands
      if (blasts) blasts->addChild(blast);
    }
    Sprite* meteor = Sprite::createWithTexture(meteors->getTexture());
    if (!meteor) continue;
    meteor->setAnchorPoint(Vec2(0.0f, 0.5f));
    meteor->setPosition(Vec2(600, 580));
    meteor->setRotation(-45);
    meteor->setVisible(false);
    meteors->addChild(meteor);
    // The landing step keeps its own reference, so the blast is still there when the stone
    // arrives, even if no batch could be made to hold it.
    RefPtr<ParticleSystem> landing(blast);
    meteor->runAction(Sequence::create({DelayTime::create(delay), Show::create(),
                                        EaseOut::create(MoveTo::create(0.5f, at), 0.35f), Hide::create(),
                                        CallFunc::create([landing]() {
                                          if (landing) {
                                            landing->setVisible(true);
                                            landing->resetSystem();
                                            landing->setAutoRemoveOnFinish(true);
                                          }
                                          AudioManager::playEffect(AudioManager::kEffectMeteor);
                                        }),
                                        RemoveSelf::create()}));
  }
  // Added once the loop has filled it; a batch for blasts exists only if at least one blast
  // loaded.
  parent->addChild(meteors, field::kZEffect);
  if (blasts) parent->addChild(blasts, field::kZEffect);
}
