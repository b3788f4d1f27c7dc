#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Moves the target to a position over the duration (no reverse).
class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool initWithDuration(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveTo* clone() const override;

 private:
  Vec2 end_;
  Vec2 start_;
};

}  // namespace engine
