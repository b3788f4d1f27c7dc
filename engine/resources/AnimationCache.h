#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Animation;

// Animations by name, each retained once by the cache. Main thread only.
class AnimationCache {
 public:
  static AnimationCache* getInstance();
  static void destroyInstance();

  // A later animation of the same name replaces the earlier one; null is ignored.
  void addAnimation(Animation* animation, const std::string& name);
  // Null when no animation has that name.
  Animation* animationByName(const std::string& name) const;
  void removeAnimationByName(const std::string& name);
  void removeAllAnimations();

  AnimationCache(const AnimationCache&) = delete;
  AnimationCache& operator=(const AnimationCache&) = delete;

 private:
  AnimationCache() = default;
  ~AnimationCache();

  std::unordered_map<std::string, Animation*> animations_;
};

}  // namespace engine
