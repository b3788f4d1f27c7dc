/*
 * Runs an inner action on bent progress, passing start and stop on to it.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase::~ActionEase() {
  safeRelease(inner_);
}

bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) return false;
  safeAssign(inner_, action);
  return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  // With f(t) = t * t, mirrored progress 0.5 gives 1 - 0.25 = 0.75.
  inner_->update(mirrored_ ? 1 - easeCurve(1 - t) : easeCurve(t));
}

}  // namespace engine
