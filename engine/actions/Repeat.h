#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action a number of times in a row (restarting it each time).
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  ~Repeat() override;
  bool initWithAction(FiniteTimeAction* action, unsigned times);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Repeat* clone() const override;
  Repeat* reverse() const override;
  FiniteTimeAction* getInnerAction() const { return inner_; }

 private:
  FiniteTimeAction* inner_ = nullptr;
  unsigned times_ = 1;
  unsigned completed_ = 0;
  bool innerRunning_ = false;
};

}  // namespace engine
