#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Moves the target by a delta in a number of parabolic hops of the given height.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpBy* clone() const override;
  JumpBy* reverse() const override;

 private:
  Vec2 delta_;
  Vec2 start_;
  float height_ = 0;
  int jumps_ = 1;
};

}  // namespace engine
