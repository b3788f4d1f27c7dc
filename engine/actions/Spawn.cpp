/*
 * Runs child actions in parallel by turning the group's progress into elapsed seconds and giving
 * each child the matching fraction of its own duration. initWithActions retains the children,
 * skips null ones and takes over the longest duration. startWithTarget clears the finished flags,
 * which update sets and stop reads to leave out children that are already done. clone and reverse
 * build new groups from copied or reversed children through create.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* a = new Spawn();
  a->initWithActions(actions);
  a->autorelease();
  return a;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create({first, second});
}

Spawn::~Spawn() {
  for (FiniteTimeAction* a : actions_) a->release();
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    a->retain();
    actions_.push_back(a);
    longest = std::max(longest, a->getDuration());
  }
  finished_.assign(actions_.size(), false);
  return ActionInterval::initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (!finished_[i]) actions_[i]->stop();
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  if (!target_) return;
  // In a 4 s group, t = 0.25 is 1 s: a 2 s child gets 0.5 and a 1 s child gets 1.
  const float time = t * duration_;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* a = actions_[i];
    const float d = a->getDuration();
    const float local = d > 0 ? std::min(1.0f, time / d) : 1.0f;
    // Finished actions get update(1) once, so an instant one does not fire every frame.
    if (local >= 1) finished_[i] = true;
    a->update(local);
    if (!target_) return;  // stopped from inside a callback
    if (finished_[i]) a->stop();
  }
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return create(copies);
}

Spawn* Spawn::reverse() const {
  // A shorter action, reversed, must end with the others: it waits first.
  std::vector<FiniteTimeAction*> reversed;
  for (FiniteTimeAction* a : actions_) {
    FiniteTimeAction* r = a->reverse();
    if (!r) return nullptr;
    // In a 3 s group, a 1 s child becomes a 2 s delay followed by its reverse, so it still ends at
    // 3 s.
    if (a->getDuration() < duration_) {
      r = Sequence::create({DelayTime::create(duration_ - a->getDuration()), r});
    }
    reversed.push_back(r);
  }
  return create(reversed);
}

}  // namespace engine
