/*
 * Runs actions on nodes, keeping one element per target, reachable both by target and in arrival
 * order. Removal happens in two phases: removeAt empties the slot and drops the action, and purge
 * later compacts the lists and lets go of targets with nothing left to run. While update() is on
 * the stack purge has to wait, because the loops there hold indexes and element pointers.
 * updateDepth_ tells the removing methods which case they are in.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
  removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = elements_.find(target);
  return it == elements_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  // Looks under the action's own original target, not the new one, so an action running on another
  // node is refused as well.
  if (Element* running = find(action->getOriginalTarget())) {
    if (std::find(running->actions.begin(), running->actions.end(), action) != running->actions.end()) {
      logError("runAction: this action is already running; run a clone() instead");
      return;
    }
  }
  Element* element = find(target);
  // A target whose actions were all removed earlier in the same update still has its element until
  // the purge, and then keeps its place and its paused state.
  if (!element) {
    element = new Element();
    element->target = target;
    element->paused = paused;
    // One reference per element, however many actions it gets; purge() gives it back.
    target->retain();
    elements_[target] = element;
    order_.push_back(element);
  }
  action->retain();
  element->actions.push_back(action);
  action->startWithTarget(target);
}

void ActionManager::removeAt(Element& element, std::size_t index) {
  Action* action = element.actions[index];
  if (!action) return;
  // The slot is emptied before stop() and release() run, so calls they make back into the manager
  // no longer find this action and cannot release it twice.
  element.actions[index] = nullptr;
  needsPurge_ = true;
  action->stop();
  action->release();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  Element* element = find(action->getOriginalTarget());
  if (!element) return;
  auto& actions = element->actions;
  auto it = std::find(actions.begin(), actions.end(), action);
  if (it == actions.end()) return;
  removeAt(*element, static_cast<std::size_t>(it - actions.begin()));
  // During an update the null slot stays, and the outermost update() purges at its end.
  if (updateDepth_ == 0) purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  // The invalid tag matches nothing, even an action that carries it.
  if (tag == kInvalidTag) return;
  Element* element = find(target);
  if (!element) return;
  for (std::size_t i = 0; i < element->actions.size(); ++i) {
    Action* a = element->actions[i];
    if (a && a->getTag() == tag) {
      // Just the first match in order of adding is removed; others with the same tag keep running.
      removeAt(*element, i);
      break;
    }
  }
  if (updateDepth_ == 0) purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Element* element = find(target);
  if (!element) return;
  for (std::size_t i = 0; i < element->actions.size(); ++i) removeAt(*element, i);
  if (updateDepth_ == 0) purge();
}

void ActionManager::removeAllActions() {
  for (std::size_t i = 0; i < order_.size(); ++i) {
    Element* element = order_[i];
    if (!element) continue;
    for (std::size_t j = 0; j < element->actions.size(); ++j) removeAt(*element, j);
  }
  if (updateDepth_ == 0) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (tag == kInvalidTag) return nullptr;
  const Element* element = find(target);
  if (!element) return nullptr;
  for (Action* a : element->actions) {
    if (a && a->getTag() == tag) return a;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = find(target);
  if (!element) return 0;
  // Removed actions leave null slots until the purge, so the vector's size would count too many.
  return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
  // The flag lives in the element, so pausing a target without actions does nothing; the paused
  // argument of addAction covers that case.
  if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  const Element* element = find(target);
  return element && element->paused;
}

bool ActionManager::hasActiveActions() const {
  for (const Element* element : order_) {
    if (!element || element->paused) continue;
    for (const Action* action : element->actions) {
      if (action) return true;
    }
  }
  return false;
}

void ActionManager::update(float dt) {
  // A depth rather than a flag, since a callback may call update() again and only the outermost
  // call may purge.
  ++updateDepth_;
  // Elements appended by callbacks lie past this count and wait for the next update.
  const std::size_t elementCount = order_.size();
  for (std::size_t i = 0; i < elementCount; ++i) {
    Element* element = order_[i];
    if (!element || element->paused) continue;
    // Actions added during this step wait for the next update.
    const std::size_t actionCount = element->actions.size();
    // The paused flag is read again before each action, so a callback that pauses its own target
    // stops the remaining ones in this same frame.
    for (std::size_t j = 0; j < actionCount && !element->paused; ++j) {
      Action* action = element->actions[j];
      if (!action) continue;
      // Held: a callback inside the step may stop this very action.
      RefPtr<Action> hold(action);
      action->step(dt);
      // The step may have removed the action already, leaving null in the slot; removing it again
      // is skipped. The slot is read by index because an action added meanwhile can reallocate the
      // vector.
      if (element->actions[j] == action && action->isDone()) removeAt(*element, j);
    }
  }
  --updateDepth_;
  if (updateDepth_ == 0 && needsPurge_) purge();
}

void ActionManager::purge() {
  needsPurge_ = false;
  std::vector<Node*> released;
  for (Element*& element : order_) {
    if (!element) continue;
    auto& actions = element->actions;
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    if (actions.empty()) {
      // The map entry goes first, while element->target can still be read; the target's reference
      // is kept in the list until the containers are consistent again.
      elements_.erase(element->target);
      released.push_back(element->target);
      delete element;
      element = nullptr;
    }
  }
  order_.erase(std::remove(order_.begin(), order_.end(), nullptr), order_.end());
  // Released last: a target may die here, and its destructor calls back into the manager.
  for (Node* target : released) target->release();
}

}  // namespace engine
