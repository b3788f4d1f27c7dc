#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Hops the target to a position in a number of jumps of the given height (no reverse).
class JumpTo : public ActionInterval {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpTo* clone() const override;

 private:
  Vec2 end_;
  Vec2 start_;
  float height_ = 0;
  int jumps_ = 1;
};

}  // namespace engine
