/*
 * Gathers step time and passes it to the retained inner action only when the wall-clock slot
 * changes; being done, cloning and reversing all follow that action.
 */
#include "engine/actions/Ambient.h"

#include "engine/services/WallClock.h"

namespace engine {

namespace {

int64_t currentSlot() {
  // Whole division makes a slot 33333 microseconds, so time 100000 falls in slot 3.
  return WallClock::nowMicros() / (1000000 / Ambient::kRate);
}

}  // namespace

Ambient* Ambient::create(Action* inner) {
  if (!inner) return nullptr;
  auto* a = new Ambient();
  safeAssign(a->inner_, inner);
  a->autorelease();
  return a;
}

Ambient::~Ambient() {
  safeRelease(inner_);
}

void Ambient::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  pending_ = 0;
  lastSlot_ = currentSlot();
  inner_->startWithTarget(target);
}

void Ambient::stop() {
  inner_->stop();
  Action::stop();
}

bool Ambient::isDone() const {
  return inner_->isDone();
}

void Ambient::step(float dt) {
  if (!target_) return;
  pending_ += dt;
  const int64_t slot = currentSlot();
  if (slot == lastSlot_) return;
  lastSlot_ = slot;
  // The whole sum goes on, so two steps of 1/60 within one slot arrive as 1/30 and no time is
  // lost.
  const float due = pending_;
  pending_ = 0;
  inner_->step(due);
}

Ambient* Ambient::clone() const {
  return create(inner_->clone());
}

Ambient* Ambient::reverse() const {
  Action* r = inner_->reverse();
  return r ? create(r) : nullptr;
}

}  // namespace engine
