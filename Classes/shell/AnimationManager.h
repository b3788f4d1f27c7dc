#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Animation;
class Animate;
}  // namespace engine

// Builds the game's frame animations once, registers them in the engine's animation cache under
// "0" ... "10", and hands out animate actions by id. Callers that want a loop wrap the action in a
// repeat-forever themselves.
class AnimationManager : public engine::Ref {
 public:
  enum AnimationId {
    kChains = 0,
    kLightning = 1,
    kLightningBall = 2,
    kCrossLightningBall = 3,
    kFailDragon = 4,
    kCompleteDragon = 5,
    kSpitfire = 6,
    kFire = 7,
    kMeteorBall = 8,
    kPetLovely = 9,
    kPetEvil = 10,
    kAnimationCount = 11,
  };

  // The one instance; the first call builds the catalogue.
  static AnimationManager* shareAnimationManager();

  // Loads the twelve sheets, builds animations 0..10 and registers them; safe to run again
  // (tests point the resource root elsewhere and rebuild). Always true: missing frames are
  // skipped with a log line.
  bool initAnimationMap();

  engine::Animation* getAnimation(int id) const;
  // A new autoreleased action running the animation once, or null for an unknown id / name.
  engine::Animate* createAnimate(int id) const;
  engine::Animate* createAnimate(const std::string& name) const;

  engine::Animation* createChainsAnimation();
  engine::Animation* createLightningAnimation();
  engine::Animation* createLightningBallAnimation();
  engine::Animation* createCrossLightningBallAnimation();
  engine::Animation* createFailDragonAnimation();
  engine::Animation* createCompleteDragonAnimation();
  engine::Animation* createSpitfireAnimation();
  engine::Animation* createFireAnimation();
  engine::Animation* createMeteorBallAnimation();
  engine::Animation* createPetlovelyAnimation();
  engine::Animation* createPetevilAnimation();

  // The sheets, in load order. Defined here so the asset checks can read the same list without
  // linking the game.
  static constexpr int kSheetCount = 12;
  static constexpr const char* kSheets[kSheetCount] = {"effect/line.plist",
                                                       "effect/lightning.plist",
                                                       "effect/crosslightning_anim.plist",
                                                       "effect/lightning_anim.plist",
                                                       "effect/fail_anim.plist",
                                                       "effect/complete_anim.plist",
                                                       "effect/spitfire_anim.plist",
                                                       "effect/fire_anim.plist",
                                                       "effect/meteor_anim.plist",
                                                       "effect/petlovely_anima.plist",
                                                       "effect/petevil_anima.plist",
                                                       "image/ball_all.plist"};

 private:
  AnimationManager() = default;
};
