/*
 * Builds a tree of reference-counted nodes and passes enter, exit, cleanup and drawing down it
 * from parent to child. Property setters store a value and mark the frame stale only while the
 * node is running; transforms and displayed opacity are worked out from the stored values when
 * asked for. Adding or reordering a child only raises childrenDirty_, and the sort waits until
 * getChildren or visit needs the order. Timers and actions live in the Director's scheduler and
 * action manager under the node's address, so they start paused on a node that is not running,
 * follow onEnter and onExit, and must be dropped before the node dies.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {

// Shared by every parent so equal z orders keep the order in which children arrived.
unsigned long nextOrderOfArrival() {
  static unsigned long counter = 0;
  return ++counter;
}

Scheduler& scheduler() {
  return *Director::getInstance()->getScheduler();
}
ActionManager& actionManager() {
  return *Director::getInstance()->getActionManager();
}

// A retained copy of the children, for walks during which callbacks may change the list.
class ChildrenSnapshot {
 public:
  // The extra references keep the pointers valid if a callback removes a child, but such a node
  // may no longer belong here, so walkers that care check parent_ again.
  explicit ChildrenSnapshot(const std::vector<Node*>& children) : nodes_(children) {
    for (Node* n : nodes_) n->retain();
  }
  ~ChildrenSnapshot() {
    for (Node* n : nodes_) n->release();
  }
  // A copy would release the nodes a second time without having retained them.
  ChildrenSnapshot(const ChildrenSnapshot&) = delete;
  ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;
  const std::vector<Node*>& nodes() const { return nodes_; }

 private:
  std::vector<Node*> nodes_;
};

}  // namespace

Node* Node::create() {
  Node* node = new Node();
  if (node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

Node::Node() = default;

Node::~Node() {
  // A node that still has timers was never cleaned up; forget them so nothing calls a dead node.
  scheduler().unscheduleAllForTarget(this);
  actionManager().removeAllActionsFromTarget(this);
  // Others may still hold a child, so its parent pointer is cleared before this node's reference
  // goes; otherwise it would point at freed memory. No exit hook runs here.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
}

bool Node::init() {
  return true;
}

// --- transform ---

void Node::setPosition(const Vec2& position) {
  setDrawn(position_, position);
}

void Node::setAnchorPoint(const Vec2& anchor) {
  setDrawn(anchorPoint_, anchor);
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
  setDrawn(ignoreAnchor_, ignore);
}

void Node::setContentSize(const Size& size) {
  setDrawn(contentSize_, size);
}

void Node::setScale(float scale) {
  // Two fields change together here, so the comparison is made by hand and the frame is marked
  // once.
  if (scaleX_ == scale && scaleY_ == scale) return;
  scaleX_ = scaleY_ = scale;
  markDrawnChange();
}
void Node::setScaleX(float sx) {
  setDrawn(scaleX_, sx);
}
void Node::setScaleY(float sy) {
  setDrawn(scaleY_, sy);
}
void Node::setRotation(float degrees) {
  setDrawn(rotation_, degrees);
}

// --- appearance ---

void Node::setVisible(bool visible) {
  setDrawn(visible_, visible);
}

// Displayed opacity is worked out when drawing, so a change reaches no child here.
void Node::setOpacity(uint8_t opacity) {
  setDrawn(opacity_, opacity);
}

uint8_t Node::getDisplayedOpacity() const {
  // The parent's cascade flag decides, not this node's own, and the climb ends at the first parent
  // that does not cascade. The division truncates: 128 under a parent displayed at 128 gives 16384
  // / 255 = 64.
  if (!parent_ || !parent_->isCascadeOpacityEnabled()) return opacity_;
  return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

void Node::setColor(const Color3B& color) {
  setDrawn(color_, color);
}

void Node::markDrawnChange() const {
  // Only what is on screen can make a frame stale; a node built off-screen marks nothing until
  // it is added (and its parent marks then).
  if (running_) Director::markDirty();
}

// --- hierarchy ---

void Node::addChild(Node* child) {
  if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
  if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child || child == this) return;
  // A child has one parent at most; a second add is logged and leaves both parents unchanged.
  if (child->parent_) {
    logError("addChild: the node already has a parent; remove it from there first");
    return;
  }
  child->retain();
  child->parent_ = this;
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->orderOfArrival_ = nextOrderOfArrival();
  children_.push_back(child);
  childrenDirty_ = true;
  // Under a parent that is not running the child only waits in the list; the parent's own onEnter
  // enters it later.
  if (running_) {
    markDrawnChange();
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Keep the child alive through its own exit and cleanup.
  RefPtr<Node> hold(child);
  // Exit and cleanup run while parent_ is still set, so the child's hooks can still reach this
  // node.
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // The exit may have removed the child already (and released it then): release it only once.
  it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end() || child->parent_ != this) return;
  children_.erase(it);
  child->parent_ = nullptr;
  child->release();
  markDrawnChange();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  std::vector<Node*> old;
  // Emptying the list first means a hook that calls removeChild on one of these finds nothing and
  // returns, so no reference is dropped twice. Children added by a hook go into the new list and
  // stay.
  old.swap(children_);
  if (!old.empty()) markDrawnChange();
  for (Node* child : old) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
  }
  for (Node* child : old) child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  // Untagged nodes all carry kInvalidTag, so searching for it would return an arbitrary untagged
  // child.
  if (tag == kInvalidTag) return nullptr;
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

// Returns the live list, so adding or removing children while iterating over it invalidates the
// iterators; walks that run callbacks need a copy.
const std::vector<Node*>& Node::getChildren() const {
  sortChildrenIfNeeded();
  return children_;
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) return;
  child->zOrder_ = zOrder;
  // A fresh arrival number puts the child in front of siblings with the same z: with A and B both
  // at 0, reordering A to 0 draws it after B.
  child->orderOfArrival_ = nextOrderOfArrival();
  childrenDirty_ = true;
  markDrawnChange();
}

void Node::setZOrder(int z) {
  // Going through the parent marks its list for sorting. Without a parent the value is just kept,
  // and the one-argument addChild uses it later.
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    zOrder_ = z;
  }
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenDirty_ = false;
}

// --- lifecycle ---

void Node::onEnter() {
  {
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
      // A child that an earlier sibling's hook removed is skipped, and one already running is not
      // entered twice.
      if (child->parent_ == this && !child->running_) child->onEnter();
    }
  }
  resumeSchedulerAndActions();
  running_ = true;
}

void Node::onEnterTransitionDidFinish() {
  ChildrenSnapshot snapshot(children_);
  for (Node* child : snapshot.nodes()) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExit() {
  // The reverse of onEnter: this node stops before its children. With running_ already false, a
  // child added by an exit hook is not entered.
  pauseSchedulerAndActions();
  running_ = false;
  ChildrenSnapshot snapshot(children_);
  for (Node* child : snapshot.nodes()) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  // Leaves the tree and running_ as they are; only actions and timers go, here and in all
  // descendants.
  stopAllActions();
  unscheduleAllSelectors();
  ChildrenSnapshot snapshot(children_);
  for (Node* child : snapshot.nodes()) child->cleanup();
}

// --- actions ---

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // On a node that is not running the action is added paused, and onEnter resumes it.
  actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  // The target check keeps this node from stopping an action that runs on another one.
  if (action && action->getOriginalTarget() == this) actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return actionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  return actionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---

namespace {
// Keeps the node alive while its callback runs, so the callback may remove it.
ScheduleCallback holding(Node* node, const ScheduleCallback& callback) {
  // The node is captured as a plain pointer and retained only during the call. A reference held in
  // the closure would keep the node alive as long as its timer, and the destructor that removes
  // the timer could not run.
  return [node, callback](float dt) {
    RefPtr<Node> hold(node);
    callback(dt);
  };
}
}  // namespace

void Node::schedule(const ScheduleCallback& callback, const std::string& key) {
  schedule(callback, key, 0, kRepeatForever, 0);
}

void Node::schedule(const ScheduleCallback& callback, const std::string& key, float interval) {
  schedule(callback, key, interval, kRepeatForever, 0);
}

void Node::schedule(const ScheduleCallback& callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
  scheduler().schedule(holding(this, callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const ScheduleCallback& callback, const std::string& key, float delay) {
  // Repeat counts the calls after the first, so 0 means a single call once the delay is over.
  schedule(callback, key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllSelectors() {
  // Keeps the paused state: a cleaned-up node that is not running stays paused.
  const bool paused = scheduler().isTargetPaused(this);
  scheduler().unscheduleAllForTarget(this);
  if (paused) scheduler().pauseTarget(this);
}

void Node::scheduleUpdate() {
  scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
  scheduler().scheduleUpdate(this, priority, !running_, holding(this, [this](float dt) { update(dt); }));
}

void Node::unscheduleUpdate() {
  scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::pauseSchedulerAndActions() {
  scheduler().pauseTarget(this);
  actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  // onEnter calls this unconditionally, so a pause made by hand does not outlast entering the
  // scene again.
  scheduler().resumeTarget(this);
  actionManager().resumeTarget(this);
}

// --- space conversion ---

AffineTransform Node::nodeToParentTransform() const {
  const Vec2 anchor = getAnchorPointInPoints();
  // With the anchor ignored the node's origin sits at the position; it still turns and scales
  // about its anchor.
  const Vec2 pos = ignoreAnchor_ ? position_ + anchor : position_;
  const float rad = degreesToRadians(rotation_);
  const float cs = std::cos(rad), sn = std::sin(rad);
  AffineTransform t;
  // Clockwise with y up: (1, 0) turns towards (0, -1).
  t.a = cs * scaleX_;
  t.b = -sn * scaleX_;
  t.c = sn * scaleY_;
  t.d = cs * scaleY_;
  // The offset is chosen so that the anchor lands exactly on pos. For a 100 x 40 node with anchor
  // (50, 20) at (200, 100), turned 90 degrees at scale 1: a = 0, b = -1, c = 1, d = 0, so tx = 200
  // - 20 = 180 and ty = 100 + 50 = 150.
  t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::parentToNodeTransform() const {
  return nodeToParentTransform().inverse();
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Each ancestor's transform is applied after those below it. Nothing is cached, so the cost
  // grows with depth.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
  return t;
}

AffineTransform Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::boundingBox() const {
  // Covers this node's own content size only; children reaching outside it do not widen the box.
  return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- drawing ---

void Node::visit(Backend& backend, const AffineTransform& parentToWorld) {
  // Hiding a node hides its whole subtree, since the children are visited only from here.
  if (!visible_) return;
  const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
  sortChildrenIfNeeded();
  std::size_t i = 0;
  // Children with negative z are drawn behind this node's own content and the rest in front: z of
  // -2, 0 and 3 gives -2, the node itself, 0, 3.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(backend, world);
  draw(backend, world);
  for (; i < children_.size(); ++i) children_[i]->visit(backend, world);
}

void Node::draw(Backend&, const AffineTransform&) {}

}  // namespace engine
