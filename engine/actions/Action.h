#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// Something that changes a node over time. The ActionManager owns running actions and retains
// their target, so an action only keeps a plain pointer to the node it runs on.
// clone() and reverse() return new autoreleased actions; reverse() is null for actions that have
// no reverse (the "To" actions, for example).
class Action : public Ref {
 public:
  ~Action() override = default;

  // Called once when the action starts on `target` (runAction does this at once).
  virtual void startWithTarget(Node* target);
  // Called when the action finishes or is removed; the action forgets its target.
  virtual void stop();
  virtual bool isDone() const { return true; }
  // Advances by dt seconds; interval actions turn that into update(progress).
  virtual void step(float dt);
  // Applies the state at progress t: 0 at the start, 1 at the end (eases may overshoot).
  virtual void update(float t);
  virtual Action* clone() const = 0;
  virtual Action* reverse() const { return nullptr; }

  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
};

}  // namespace engine
