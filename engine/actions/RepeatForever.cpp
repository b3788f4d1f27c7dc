#include "engine/actions/RepeatForever.h"

namespace engine {

namespace {
// Laps run within one step at most; dt is already clamped, this only bounds tiny inner actions.
constexpr int kMaxLapsPerStep = 100;
}  // namespace

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  auto* a = new RepeatForever();
  a->initWithAction(action);
  a->autorelease();
  return a;
}

RepeatForever::~RepeatForever() {
  safeRelease(inner_);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
  safeAssign(inner_, action);
  return ActionInterval::initWithDuration(0);
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  Node* const target = target_;
  if (!target) return;
  started_ = true;
  inner_->step(dt);
  for (int lap = 0; lap < kMaxLapsPerStep && target_ && inner_->isDone(); ++lap) {
    // The time past the end of this lap starts the next one.
    const float over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target);
    if (inner_->getDuration() <= 0) return;  // an instant lap runs once per frame
    inner_->step(over);
  }
}

RepeatForever* RepeatForever::clone() const {
  return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r) : nullptr;
}

}  // namespace engine
