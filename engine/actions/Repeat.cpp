/*
 * Runs laps of an inner action by turning overall progress into a lap count; completed_ and
 * innerRunning_ remember the place between updates. One update can finish several laps, so a long
 * frame skips none.
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) return nullptr;
  auto* a = new Repeat();
  a->initWithAction(action, times);
  a->autorelease();
  return a;
}

Repeat::~Repeat() {
  safeRelease(inner_);
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
  safeAssign(inner_, action);
  times_ = times;
  return ActionInterval::initWithDuration(action->getDuration() * times);
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  innerRunning_ = false;
}

void Repeat::stop() {
  // Between laps the inner action has already been stopped, so it is not stopped twice.
  if (innerRunning_) inner_->stop();
  innerRunning_ = false;
  ActionInterval::stop();
}

void Repeat::update(float t) {
  Node* const target = target_;
  if (!target) return;
  const float d = inner_->getDuration();
  // Laps done by now; an instant inner action runs all its laps at once.
  const float laps = d > 0 ? t * times_ : float(times_);
  while (completed_ < times_) {
    if (!innerRunning_) {
      inner_->startWithTarget(target);
      innerRunning_ = true;
    }
    // With 3 laps, t = 0.5 gives laps = 1.5: the first lap is finished with update(1), then the
    // second gets 0.5.
    if (laps < float(completed_ + 1)) {
      inner_->update(laps - float(completed_));
      return;
    }
    inner_->update(1);
    if (!target_) return;  // stopped from inside a callback
    inner_->stop();
    innerRunning_ = false;
    ++completed_;
  }
}

Repeat* Repeat::clone() const {
  return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  // An inner action without a reverse leaves the whole repeat without one.
  return r ? create(r, times_) : nullptr;
}

}  // namespace engine
