/*
 * Keeps the clock of timed actions: starting rewinds it, stepping advances it.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
  duration_ = std::max(0.0f, duration);
  elapsed_ = 0;
  started_ = false;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  started_ = false;
}

void ActionInterval::step(float dt) {
  started_ = true;
  elapsed_ += dt;
  // With duration 2, elapsed 2.5 gives 1.25, clamped to 1; zero skips the division.
  const float t = duration_ > 0 ? std::min(1.0f, std::max(0.0f, elapsed_ / duration_)) : 1.0f;
  update(t);
}

}  // namespace engine
