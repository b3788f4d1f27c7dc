/*
 * Stages a fire strike on a field point and reports the landing to the caller. place() works out
 * where the dragon and fireball start, and attack() adds them and a silent blast to the field. The
 * fireball's action sequence is the clock: after the wait and the flight it starts the blast,
 * calls the landing callback and removes itself. Nothing is stored between strikes.
 */
#include "Classes/field/FireDragon.h"

#include <utility>

#include "Classes/field/FieldConstants.h"
#include "Classes/shell/AnimationManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Both offsets are for a dragon left of the target: from dragon to target, and from dragon to
// fireball. place() negates x for the mirrored side.
const Vec2 kDragonOffset(200, 50);
const Vec2 kFireballOffset(60, 50);
// The size the fireball grows from and the dragon shrinks to.
constexpr float kStartScale = 0.2f;
constexpr float kJumpHeight = 50.0f;
constexpr float kLandingRotation = -20.0f;
constexpr float kDragonShrinkSeconds = 0.5f;

void addDragon(Node* field, const FireDragon::Placement& at) {
  Sprite* dragon = Sprite::createWithSpriteFrameName(FireDragon::kDragonFrame);
  if (!dragon) return;  // the frame cache names the missing frame; the strike goes on without it
  dragon->setFlipX(at.mirrored);
  dragon->setPosition(at.dragon);
  field->addChild(dragon, FireDragon::kZDragon);
  // Built as a list because the breathing animation may be missing; the dragon then starts
  // shrinking at once.
  std::vector<FiniteTimeAction*> steps;
  if (Animate* spit = AnimationManager::shareAnimationManager()->createAnimate(AnimationManager::kSpitfire))
    steps.push_back(spit);
  steps.push_back(ScaleTo::create(kDragonShrinkSeconds, kStartScale));
  steps.push_back(Hide::create());
  // Gone once hidden, so strikes leave nothing behind on the field.
  steps.push_back(RemoveSelf::create());
  dragon->runAction(Sequence::create(steps));
}

Node* makeFireball() {
  Node* fireball = Sprite::create("image/ball_4.png");
  // A bare node still carries the flight's timing, so the landing always comes.
  if (!fireball) fireball = Node::create();
  if (Sprite* fire = Sprite::createWithSpriteFrameName("fire_1.png")) {
    const Size size = fireball->getContentSize();
    fire->setPosition(Vec2(size.width / 2, size.height / 2));
    if (Animate* burn = AnimationManager::shareAnimationManager()->createAnimate(AnimationManager::kFire))
      fire->runAction(RepeatForever::create(burn));
    fireball->addChild(fire);
  }
  return fireball;
}

}  // namespace

// A target at (100, 300) is left of 320, so it is mirrored: the dragon stands at (300, 250) and
// the fireball starts at (240, 300). For (500, 300) the dragon is again at (300, 250), but the
// fireball starts at (360, 300). Exactly 320 is not mirrored.
FireDragon::Placement FireDragon::place(const Vec2& target) {
  Placement at;
  at.mirrored = target.x < field::kFieldWidth / 2;
  const Vec2 dragonOffset(at.mirrored ? -kDragonOffset.x : kDragonOffset.x, kDragonOffset.y);
  const Vec2 fireballOffset(at.mirrored ? -kFireballOffset.x : kFireballOffset.x, kFireballOffset.y);
  at.dragon = target - dragonOffset;
  at.fireball = at.dragon + fireballOffset;
  return at;
}

void FireDragon::attack(Node* field, const Vec2& target, std::function<void(Node*, const Vec2&)> landed) {
  attack(field, target, place(target), std::move(landed));
}

void FireDragon::attack(Node* field, const Vec2& target, const Placement& at,
                        std::function<void(Node*, const Vec2&)> landed) {
  // Without a field nothing runs, and that includes the landing callback.
  if (!field) return;
  addDragon(field, at);

  Node* fireball = makeFireball();
  fireball->setPosition(at.fireball);
  // Hidden until the wait is over, when Show reveals it at the dragon.
  fireball->setVisible(false);
  fireball->setScale(kStartScale);
  field->addChild(fireball, kZDragon);

  // The reference is shared with the landing action below, so the blast stays valid until then
  // even if the field drops it.
  RefPtr<ParticleSystem> blast(ParticleSystem::create("effect/bomb.plist"));
  if (blast) {
    blast->setAnchorPoint(Vec2(0.5f, 0.5f));
    blast->setPosition(target);
    blast->setVisible(false);
    // Emission waits for the landing.
    blast->stopSystem();
    field->addChild(blast.get(), field::kZEffect);
  }

  auto onLanding = std::move(landed);
  // The wait of 0.75 s and the flight of 1.5 s put the landing at 2.25 s. Growing, jumping and
  // turning share the flight time, so they end together on the target.
  fireball->runAction(Sequence::create({DelayTime::create(kWaitSeconds), Show::create(),
                                        Spawn::create({ScaleTo::create(kFlightSeconds, 1.0f),
                                                       JumpTo::create(kFlightSeconds, target, kJumpHeight, 1),
                                                       RotateTo::create(kFlightSeconds, kLandingRotation)}),
                                        Hide::create(), CallFunc::create([blast]() {
                                          if (!blast) return;
                                          blast->setVisible(true);
                                          blast->resetSystem();
                                          // Set only once emission has restarted, so the idle
                                          // emitter is not taken for a finished one during the
                                          // wait.
                                          blast->setAutoRemoveOnFinish(true);
                                        }),
                                        CallFuncN::create([onLanding, target](Node* n) {
                                          // RemoveSelf comes after this step, so the callback
                                          // still gets a fireball that is on the field, though
                                          // already hidden.
                                          if (onLanding) onLanding(n, target);
                                        }),
                                        RemoveSelf::create()}));
}
