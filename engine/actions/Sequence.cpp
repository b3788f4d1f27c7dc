/*
 * Plays actions one after another on a shared time line. Setup keeps the running sum of durations
 * in ends_, parallel to actions_; update() turns progress into time and walks on from current_,
 * finishing each action whose end has passed before starting the next. One update can finish
 * several, so a long frame skips none.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* a = new Sequence();
  a->initWithActions(actions);
  a->autorelease();
  return a;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create({first, second});
}

Sequence::~Sequence() {
  for (FiniteTimeAction* a : actions_) a->release();
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  float total = 0;
  for (FiniteTimeAction* a : actions) {
    // Null entries are dropped from both lists, which keeps their indices matched.
    if (!a) continue;
    a->retain();
    actions_.push_back(a);
    total += a->getDuration();
    ends_.push_back(total);
  }
  return ActionInterval::initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  // Earlier actions were stopped in update() and later ones have not started, so at most one needs
  // stopping.
  if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  Node* const target = target_;
  if (!target) return;
  const float time = t * duration_;
  while (current_ < actions_.size()) {
    FiniteTimeAction* action = actions_[current_];
    if (!currentStarted_) {
      // Started only when its turn comes, so it reads the state its predecessor left on the
      // target.
      action->startWithTarget(target);
      currentStarted_ = true;
    }
    const float start = current_ == 0 ? 0 : ends_[current_ - 1];
    // Durations 1, 0 and 2 give ends 1, 1 and 3: at time 1.5 the first two finish and the third
    // gets (1.5 - 1) / 2 = 0.25.
    if (time >= ends_[current_]) {
      action->update(1);
      // A callback may have stopped this sequence (stopAllActions, removal with cleanup).
      if (!target_) return;
      action->stop();
      ++current_;
      currentStarted_ = false;
      continue;
    }
    const float d = action->getDuration();
    action->update(d > 0 ? (time - start) / d : 1);
    return;
  }
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return create(copies);
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* r = (*it)->reverse();
    // One action without a reverse makes the whole sequence irreversible.
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return create(reversed);
}

}  // namespace engine
