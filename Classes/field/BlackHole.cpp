/*
 * Builds a static, spinning ball and, on each call of suckedRewardBall, takes the reward balls in
 * reach off the field. For each one a look-alike sprite flies to the hole, while the real ball is
 * hidden and told at once that it was swallowed. loopFlag is the gate between calls: it goes up
 * before the search, stays up while a copy is in flight, and comes down on arrival or straight
 * away when nothing was caught.
 */
#include "Classes/field/BlackHole.h"

#include "Classes/field/BallsContainer.h"
#include "Classes/field/RewardGoods.h"
#include "Classes/shell/AnimationManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Relies on the numeric order of the type ids: a new id placed between the bomb and the meteor
// becomes swallowable too.
bool isSwallowable(int type) {
  return type >= kBallTypeBomb && type <= kBallTypeMeteor;
}

// A picture centred on `parent`, running an animation forever.
Sprite* addAnimated(Sprite* parent, const std::string& frameName, int animationId) {
  Sprite* s = Sprite::createWithSpriteFrameName(frameName);
  if (!s) return nullptr;
  const Size size = parent->getContentSize();
  s->setPosition(Vec2(size.width / 2, size.height / 2));
  if (Animate* animate = AnimationManager::shareAnimationManager()->createAnimate(animationId)) {
    s->runAction(RepeatForever::create(animate));
  }
  parent->addChild(s, 1);
  return s;
}

}  // namespace

BlackHole* BlackHole::createWithWorld(b2World* world, const Vec2& position) {
  if (!world) return nullptr;
  BlackHole* hole = new BlackHole();
  if (!hole->initWithWorld(world, position)) {
    delete hole;
    return nullptr;
  }
  hole->autorelease();
  return hole;
}

bool BlackHole::initWithWorld(b2World* w, const Vec2& position) {
  if (!Ball::initWithWorld(w, position, "blackhole.png", names[0])) return false;
  // Static, so neither gravity nor a push from other balls moves the hole. The base init must
  // succeed first, because body is used here without a test.
  body->SetType(b2_staticBody);
  if (Sprite* swirl = addCentred("blackhole.png", 1, kInvalidTag)) {
    const float turn = Random::below(2) == 0 ? 360.0f : -360.0f;
    swirl->runAction(RepeatForever::create(RotateBy::create(4.0f, turn)));
  }
  loopFlag = false;
  return true;
}

Sprite* BlackHole::swallowCopy(Ball* reward) {
  const int type = reward->getBallType();
  if (type == kBallTypeBomb) {
    const int colour = reward->getBallcolorType();
    // A colour outside 0 to kColorCount - 1 falls back to the first name, which keeps the index in
    // range.
    const char* look = colour >= 0 && colour < kColorCount ? names[colour] : names[0];
    Sprite* copy = Sprite::createWithSpriteFrameName(std::string(look) + ".png");
    if (!copy) return nullptr;
    if (Sprite* fire = addAnimated(copy, "fire_1.png", AnimationManager::kFire)) {
      const float width = fire->getContentSize().width;
      // Brings the flame to 120 points wide whatever its frame size: a frame 60 wide gets scale 2.
      // The width test avoids a division by zero.
      if (width > 0) fire->setScale(120.0f / width);
    }
    return copy;
  }
  Sprite* copy = Sprite::createWithSpriteFrameName("crystal_ball.png");
  if (!copy) return nullptr;
  if (type == kBallTypeLightning) {
    addAnimated(copy, "v_ball_1.png", AnimationManager::kLightningBall);
  } else if (type == kBallTypeCrossLightning) {
    addAnimated(copy, "c_ball_1.png", AnimationManager::kCrossLightningBall);
  } else {
    addAnimated(copy, "m_ball_1.png", AnimationManager::kMeteorBall);
  }
  return copy;
}

void BlackHole::suckedRewardBall() {
  if (loopFlag || !world || isRemoved()) return;
  BallsContainer* fieldLayer = getContainer();
  if (!fieldLayer) return;
  // The flag is read only on entry, so one pass can still take several balls; their fly-ins all
  // last the same time.
  loopFlag = true;
  bool swallowed = false;
  const Vec2 here = getPosition();
  for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_kinematicBody) continue;
    auto* reward = dynamic_cast<RewardGoods*>(Ball::fromBody(b));
    if (!reward || reward->isCrushed() || !isSwallowable(reward->getBallType())) continue;
    if (here.distance(reward->getPosition()) > kReach) continue;
    if (Sprite* copy = swallowCopy(reward)) {
      copy->setPosition(reward->getPosition());
      copy->setRotation(reward->getRotation());
      fieldLayer->addChild(copy);
      // The hole is held by the fly-in: a wave may remove it before the copy arrives.
      RefPtr<BlackHole> self(this);
      copy->runAction(Sequence::create(
          {EaseIn::create(
               Spawn::create({MoveTo::create(kFlyInSeconds, here), ScaleTo::create(kFlyInSeconds, 0.2f)}),
               0.35f),
           Hide::create(), CallFunc::create([self]() { self->resetLoopFlag(); }), RemoveSelf::create()}));
    } else {
      // Without a picture to fly in, the hole still waits a fly-in before it swallows again.
      runAction(Sequence::create(
          {DelayTime::create(kFlyInSeconds), CallFunc::create([this]() { resetLoopFlag(); })}));
    }
    // Hidden immediately, so the ball and its flying copy are not seen together.
    reward->setVisible(false);
    reward->suckedRewardGoods(0);
    swallowed = true;
  }
  // With nothing caught, no action is running that would lower the flag, and the hole would stay
  // blocked.
  if (!swallowed) loopFlag = false;
}
