#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Owns the running actions, per target. It retains each target that has actions and each action
// until it finishes or is removed, so a node removed by its own action (or a callback inside it)
// stays valid until the step returns. Adding or removing actions during update() is safe;
// actions added during an update first step on the next one. Targets step in order of arrival.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the target (startWithTarget at once). `paused` applies when the target
  // has no actions yet; otherwise the target keeps its paused state.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  // Whether a step would run anything: a target that is not paused and has an action.
  bool hasActiveActions() const;
  void update(float dt);

 private:
  struct Element {
    Node* target = nullptr;
    std::vector<Action*> actions;  // null slots are removed actions, compacted after update
    bool paused = false;
  };

  Element* find(const Node* target) const;
  void removeAt(Element& element, std::size_t index);
  void purge();

  std::unordered_map<const Node*, Element*> elements_;
  std::vector<Element*> order_;  // arrival order; null slots compacted after update
  int updateDepth_ = 0;
  bool needsPurge_ = false;
};

}  // namespace engine
