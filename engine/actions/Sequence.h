#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs actions one after another. The sequence retains its actions; null entries are skipped.
// Its duration is the sum of theirs; instant actions fire as soon as the time reaches them.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  ~Sequence() override;
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Sequence* clone() const override;
  // The reversed actions in reverse order; null when one of them has no reverse.
  Sequence* reverse() const override;
  const std::vector<FiniteTimeAction*>& getActions() const { return actions_; }

 private:
  std::vector<FiniteTimeAction*> actions_;
  std::vector<float> ends_;  // end time of each action, in seconds from the start
  std::size_t current_ = 0;  // first action that has not finished
  bool currentStarted_ = false;
};

}  // namespace engine
