#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Restarts an interval action each time it finishes, until stopped; never done.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  ~RepeatForever() override;
  bool initWithAction(ActionInterval* action);

  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  ActionInterval* getInnerAction() const { return inner_; }

 private:
  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
