#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: step(dt) accumulates time and calls update(elapsed /
// duration), clamped to [0, 1]. A zero duration completes on its first step with update(1).
// Subclasses override update(t) (and startWithTarget to capture their starting values).
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return elapsed_ >= duration_ && started_; }
  float getElapsed() const { return elapsed_; }

  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override { return nullptr; }

 protected:
  ActionInterval() = default;

  float elapsed_ = 0;
  // Set by the first step, so a zero-duration action is not done before it has run.
  bool started_ = false;
};

}  // namespace engine
