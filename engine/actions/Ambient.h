#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

// Runs a motion that only livens a resting screen (a breathing button, a slow pulse, a halo) at
// most kRate times a second: its time is gathered and handed to it once per slot of the wall
// clock, the same slots for every ambient motion, so together they redraw the screen at that
// rate and not each on frames of its own. The motion itself (its path, its length, its end) is
// unchanged. The tag set on this action is the one to stop it by.
class Ambient : public Action {
 public:
  static constexpr int kRate = 30;

  // Null for a null action.
  static Ambient* create(Action* inner);
  ~Ambient() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override;
  void step(float dt) override;
  Ambient* clone() const override;
  Ambient* reverse() const override;
  Action* getInnerAction() const { return inner_; }

 protected:
  Ambient() = default;

 private:
  Action* inner_ = nullptr;
  float pending_ = 0;      // seconds not yet handed on
  int64_t lastSlot_ = -1;  // the wall-clock slot of the last hand-over
};

}  // namespace engine
