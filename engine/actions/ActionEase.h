#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Base of the eases: runs an inner action with its progress bent by easeCurve(t).
// A reversed ease runs the reversed inner action along the mirrored curve 1 - f(1 - t), so the
// motion is the original's played backwards.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  bool initWithAction(ActionInterval* action);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ActionEase() = default;
  virtual float easeCurve(float t) const = 0;
  // Finishes a new ease (which holds its own settings) around `inner` and autoreleases it;
  // null, and the ease deleted, when there is no inner action (as for a missing reverse).
  template <typename E>
  static E* wrap(E* ease, ActionInterval* inner, bool mirrored) {
    if (!ease->initWithAction(inner)) {
      delete ease;
      return nullptr;
    }
    ease->mirrored_ = mirrored;
    ease->autorelease();
    return ease;
  }

  ActionInterval* inner_ = nullptr;
  bool mirrored_ = false;
};

}  // namespace engine
