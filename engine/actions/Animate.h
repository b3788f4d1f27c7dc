#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

// Plays a frame animation on a Sprite: each frame shows for the animation's delay, all loops in
// one duration (frames x delay x loops). When the animation asks for it, the sprite gets back the
// frame it showed before, once the action stops. On a node that is no Sprite it only waits.
class Animate : public ActionInterval {
 public:
  // Null without an animation.
  static Animate* create(Animation* animation);
  ~Animate() override;
  bool initWithAnimation(Animation* animation);
  Animation* getAnimation() const { return animation_; }

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override;
  // The same frames backwards.
  Animate* reverse() const override;

 protected:
  Animate() = default;

 private:
  Animation* animation_ = nullptr;        // retained
  SpriteFrame* originalFrame_ = nullptr;  // retained while running
  int shownIndex_ = -1;
};

}  // namespace engine
