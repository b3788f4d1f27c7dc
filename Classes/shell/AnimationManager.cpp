/*
 * Loads the sprite sheets, builds eleven frame animations from ordered lists of frame numbers and
 * files them in the shared animation cache, each under its id written as text. The first
 * shareAnimationManager call does all this, and initAnimationMap can be run again once the frame
 * cache has been emptied. Playback goes through createAnimate, which looks only in the animation
 * cache and gives null for an animation that could not be built.
 */
#include "Classes/shell/AnimationManager.h"

#include <initializer_list>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrameCache.h"

namespace {

// An animation of the named frames in the given order (a frame may repeat). Frames missing from
// every loaded sheet are left out with one log line; with none found there is no animation.
engine::Animation* buildAnimation(const char* builder, const std::vector<std::string>& frameNames,
                                  float delay) {
  auto* frames = engine::SpriteFrameCache::getInstance();
  std::vector<engine::SpriteFrame*> list;
  std::string missing;
  for (const std::string& name : frameNames) {
    engine::SpriteFrame* frame = frames->spriteFrameByName(name);
    if (frame) {
      list.push_back(frame);
    } else if (missing.find(name) == std::string::npos) {
      // The search in the text so far keeps a repeated frame, such as v_ball_2.png, from being
      // named twice.
      missing += (missing.empty() ? "" : ", ") + name;
    }
  }
  if (!missing.empty())
    engine::logError(std::string(builder) + ": frames not in any loaded sheet: " + missing);
  // Missing frames shorten the animation: three of four found at 0.1 s each play for 0.3 s, not
  // 0.4 s.
  return list.empty() ? nullptr : engine::Animation::createWithSpriteFrames(list, delay);
}

// Frame names prefix + N + ".png" for each N of the order.
std::vector<std::string> numbered(const std::string& prefix, std::initializer_list<int> order) {
  std::vector<std::string> names;
  // The prefix "v_ball_" with {1, 2, 3, 2} gives v_ball_1.png, v_ball_2.png, v_ball_3.png,
  // v_ball_2.png.
  for (int n : order) names.push_back(prefix + std::to_string(n) + ".png");
  return names;
}

}  // namespace

AnimationManager* AnimationManager::shareAnimationManager() {
  // Built once, on first use. Nothing run from initAnimationMap may call shareAnimationManager, as
  // that would re-enter this unfinished initialisation.
  static AnimationManager* instance = [] {
    auto* manager = new AnimationManager();  // lives for the whole run
    manager->initAnimationMap();
    return manager;
  }();
  return instance;
}

bool AnimationManager::initAnimationMap() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  // The sheets must come first, since the builders below only look frames up.
  for (const char* sheet : kSheets) frames->addSpriteFramesWithFile(sheet);

  // The position in this list is the id: createCrossLightningBallAnimation stands at index 3 and
  // is cached as "3". Inserting or moving an entry shifts the ids that callers pass.
  engine::Animation* built[kAnimationCount] = {
      createChainsAnimation(),        createLightningAnimation(),
      createLightningBallAnimation(), createCrossLightningBallAnimation(),
      createFailDragonAnimation(),    createCompleteDragonAnimation(),
      createSpitfireAnimation(),      createFireAnimation(),
      createMeteorBallAnimation(),    createPetlovelyAnimation(),
      createPetevilAnimation()};
  auto* cache = engine::AnimationCache::getInstance();
  for (int id = 0; id < kAnimationCount; ++id) {
    if (built[id]) {
      cache->addAnimation(built[id], std::to_string(id));
    } else {
      cache->removeAnimationByName(std::to_string(id));  // no stale animation from an earlier build
    }
  }
  // True even when some animations could not be built; the log names their missing frames.
  return true;
}

engine::Animation* AnimationManager::createChainsAnimation() {
  return buildAnimation("createChainsAnimation", numbered("line", {1, 2, 3, 4}), 0.1f);
}

engine::Animation* AnimationManager::createLightningAnimation() {
  return buildAnimation("createLightningAnimation", numbered("lightning", {1, 2, 3, 4}), 0.05f);
}

engine::Animation* AnimationManager::createLightningBallAnimation() {
  // Going back over frame 2 lets a repeated run swing 1, 2, 3, 2 instead of jumping from 3 to 1.
  return buildAnimation("createLightningBallAnimation", numbered("v_ball_", {1, 2, 3, 2}), 0.1f);
}

engine::Animation* AnimationManager::createCrossLightningBallAnimation() {
  return buildAnimation("createCrossLightningBallAnimation", numbered("c_ball_", {1, 2, 3}), 0.1f);
}

engine::Animation* AnimationManager::createFailDragonAnimation() {
  // Eleven pictures spread over 26 steps, 3.9 s in all.
  return buildAnimation(
      "createFailDragonAnimation",
      numbered("f_anim_", {1, 2, 1, 2, 1, 2, 3, 4, 5, 6, 7, 6, 7, 8, 7, 9, 7, 6, 7, 6, 4, 3, 1, 10, 1, 11}),
      0.15f);
}

engine::Animation* AnimationManager::createCompleteDragonAnimation() {
  // The first two pictures alternate four times before 3 to 12 follow: 18 steps, 2.7 s.
  return buildAnimation("createCompleteDragonAnimation",
                        numbered("c_anim_", {1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
                        0.15f);
}

engine::Animation* AnimationManager::createSpitfireAnimation() {
  // Frames 4 and 5 alternate three times before the return to 3: ten steps, 2.5 s.
  return buildAnimation("createSpitfireAnimation", numbered("spitfire_", {1, 2, 3, 4, 5, 4, 5, 4, 5, 3}),
                        0.25f);
}

engine::Animation* AnimationManager::createFireAnimation() {
  return buildAnimation("createFireAnimation", numbered("fire_", {1, 2, 3, 4, 2, 3}), 0.1f);
}

engine::Animation* AnimationManager::createMeteorBallAnimation() {
  return buildAnimation("createMeteorBallAnimation",
                        numbered("m_ball_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 0.15f);
}

engine::Animation* AnimationManager::createPetlovelyAnimation() {
  return buildAnimation("createPetlovelyAnimation", numbered("petlovely_", {1, 2, 3, 4, 5, 6, 2}), 0.05f);
}

engine::Animation* AnimationManager::createPetevilAnimation() {
  return buildAnimation("createPetevilAnimation", numbered("petevil_", {1, 2, 3, 2, 1, 4, 5, 6, 2}), 0.15f);
}

engine::Animation* AnimationManager::getAnimation(int id) const {
  // The cache holds the animation; a caller that keeps it across a rebuild needs its own
  // reference.
  return engine::AnimationCache::getInstance()->animationByName(std::to_string(id));
}

engine::Animate* AnimationManager::createAnimate(int id) const {
  return createAnimate(std::to_string(id));
}

engine::Animate* AnimationManager::createAnimate(const std::string& name) const {
  engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName(name);
  // Each call makes a new action over the one cached animation, so several nodes can play it at
  // the same time.
  return animation ? engine::Animate::create(animation) : nullptr;
}
