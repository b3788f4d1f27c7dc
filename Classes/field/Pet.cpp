/*
 * Runs a pet on timers: one replays its animation, another picks a random direction and raises the
 * moving flag, and a one-shot timer lowers the flag a second later. While the flag is up, each
 * movesPet call pushes the body to the velocity that dashVelocity gives for the direction and
 * current height. The move timers change only the direction and the flag; the body is pushed in
 * movesPet alone.
 */
#include "Classes/field/Pet.h"

#include "Classes/shell/AnimationManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {
const char* const kAnimaKey = "updateAnimaInterval";
const char* const kMoveKey = "updataMoveInterval";
const char* const kStopKey = "updataInterval";
constexpr float kDashSeconds = 1.0f;
}  // namespace

Pet* Pet::createWithWorld(b2World* world, const Vec2& position, int type) {
  if (!world) return nullptr;
  Pet* pet = new Pet();
  if (!pet->initWithWorld(world, position, type)) {
    delete pet;
    return nullptr;
  }
  pet->autorelease();
  return pet;
}

bool Pet::initWithWorld(b2World* w, const Vec2& position, int type) {
  const bool evil = type == kBallTypePetEvil;
  if (!Ball::initWithWorld(w, position, evil ? "petevil_1.png" : "petlovely_1.png", "pet")) return false;
  ballScore = kScore;
  ballType = type;
  direction = -1;
  moving = false;
  // Any other type stays a plain ball with no animation and no timers, so nothing here starts a
  // dash.
  if (type != kBallTypePetLovely && type != kBallTypePetEvil) return true;
  playOwnAnimation();
  // Schedules wait until the pet is on a running field.
  schedule([this](float dt) { updateAnimaInterval(dt); }, kAnimaKey, evil ? 5.0f : 3.0f);
  schedule([this](float dt) { updataMoveInterval(dt); }, kMoveKey, evil ? 10.0f : 20.0f);
  return true;
}

void Pet::playOwnAnimation() {
  const int id = ballType == kBallTypePetEvil ? AnimationManager::kPetEvil : AnimationManager::kPetLovely;
  if (Animate* animate = AnimationManager::shareAnimationManager()->createAnimate(id)) {
    runAction(Repeat::create(animate, 2));
  }
}

void Pet::updateAnimaInterval(float) {
  playOwnAnimation();
}

void Pet::updataMoveInterval(float) {
  direction = static_cast<int>(Random::below(4));
  moving = true;
  // The dash lasts 1 s and the next starts 10 s (evil) or 20 s (lovely) after this one, so dashes
  // do not overlap.
  scheduleOnce([this](float dt) { updataInterval(dt); }, kStopKey, kDashSeconds);
}

void Pet::updataInterval(float) {
  moving = false;
}

b2Vec2 Pet::dashVelocity(int direction, float y) {
  // From 600 up the direction is ignored. Below that, direction 1 gives (-19, -4) at y 250 and
  // (-19, -12) at y 450.
  if (y >= 600) return b2Vec2(19, -12);
  const bool low = y < 300;
  switch (direction) {
    case 0:
      return b2Vec2(19, low ? 8.0f : 1.0f);
    case 1:
      return b2Vec2(-19, low ? -4.0f : -12.0f);
    case 2:
      return b2Vec2(19, low ? -4.0f : -12.0f);
    case 3:
      return b2Vec2(-19, low ? 8.0f : 1.0f);
    default:
      return b2Vec2(10, 10);
  }
}

void Pet::movesPet() {
  if (!moving || !body || isRemoved()) return;
  if (body->GetType() != b2_dynamicBody) return;
  // Worked out anew on each call, so a pet that crosses 300 or 600 changes its velocity in the
  // middle of a dash.
  const b2Vec2 target = dashVelocity(direction, getPositionY());
  body->SetAwake(true);
  // An impulse of mass x (target - current) sets the velocity at once; the spin stays.
  body->ApplyLinearImpulseToCenter(body->GetMass() * (target - body->GetLinearVelocity()), true);
}
