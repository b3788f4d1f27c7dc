/*
 * Keeps named animations alive in one lazily created instance. The map holds one reference per
 * entry, and lookups lend the pointer without adding another.
 */
#include "engine/resources/AnimationCache.h"

#include "engine/resources/Animation.h"

namespace engine {

namespace {
AnimationCache* gAnimationCache = nullptr;
}  // namespace

AnimationCache* AnimationCache::getInstance() {
  if (!gAnimationCache) gAnimationCache = new AnimationCache();
  return gAnimationCache;
}

void AnimationCache::destroyInstance() {
  delete gAnimationCache;
  // Cleared so that the next getInstance() starts a fresh, empty cache.
  gAnimationCache = nullptr;
}

AnimationCache::~AnimationCache() {
  removeAllAnimations();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (!animation) return;
  // Retaining first keeps the animation alive when the same one is added again under its name.
  animation->retain();
  auto it = animations_.find(name);
  if (it != animations_.end()) {
    it->second->release();
    it->second = animation;
  } else {
    animations_.emplace(name, animation);
  }
}

Animation* AnimationCache::animationByName(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
  auto it = animations_.find(name);
  if (it == animations_.end()) return;
  Animation* animation = it->second;
  // The entry goes before the release, so the map never holds a pointer to an animation that the
  // release destroyed.
  animations_.erase(it);
  animation->release();
}

void AnimationCache::removeAllAnimations() {
  std::unordered_map<std::string, Animation*> all;
  // Swapping empties the member map first, so code run by a release sees an empty cache and cannot
  // disturb this loop.
  all.swap(animations_);
  for (auto& entry : all) entry.second->release();
}

}  // namespace engine
