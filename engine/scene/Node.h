#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Backend;

// A scheduled callback receives the time since its last call, in seconds.
using ScheduleCallback = std::function<void(float dt)>;

constexpr unsigned kRepeatForever = 0xfffffffeu;
constexpr int kInvalidTag = -1;

// The scene-graph node: a transform, children in z order, actions and schedules.
// Ownership: a parent holds one reference on each child. A node removed while one of its own
// callbacks or actions runs stays alive until that callback returns (the dispatcher retains it).
// Transform: position is where the anchor point sits in the parent's space (unless the anchor is
// ignored for position, then the node's origin sits there); rotation is in degrees, clockwise.
class Node : public Ref {
 public:
  static Node* create();
  ~Node() override;
  virtual bool init();

  // --- transform ---
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void ignoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  virtual void setScale(float scale);
  virtual void setScaleX(float sx);
  virtual void setScaleY(float sy);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // --- appearance ---
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return opacity_; }
  // Opacity as drawn: own opacity times the parent's displayed opacity when cascading.
  uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool cascade) { cascadeOpacity_ = cascade; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return color_; }

  // --- hierarchy ---
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int zOrder);
  virtual void addChild(Node* child, int zOrder, int tag);
  // Removes and releases the child; with cleanup its actions and schedules stop too.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  Node* getChildByTag(int tag) const;
  const std::vector<Node*>& getChildren() const;  // in drawing order (z, then insertion)
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  virtual void reorderChild(Node* child, int zOrder);
  void setZOrder(int z);
  int getZOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  // An opaque pointer the owner may hang on a node (not retained).
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // --- lifecycle ---
  // Called when the node (or an ancestor) enters / leaves the running scene.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops every action and schedule of this node and its children.
  virtual void cleanup();

  // --- actions ---
  // Runs the action on this node; the node retains it until it finishes or is stopped.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- scheduling (keyed by name; scheduling the same key again replaces its interval, repeat and
  // delay and restarts its clock; `repeat` counts the calls after the first) ---
  void schedule(const ScheduleCallback& callback, const std::string& key);  // every frame
  void schedule(const ScheduleCallback& callback, const std::string& key, float interval);
  void schedule(const ScheduleCallback& callback, const std::string& key, float interval, unsigned repeat,
                float delay);
  void scheduleOnce(const ScheduleCallback& callback, const std::string& key, float delay);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllSelectors();
  // update(dt) every frame while running.
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);
  // Pausing stops this node's actions and schedules (not its children's) until resumed.
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // --- space conversion ---
  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // Relative to the anchor point in points.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  // The node's content rectangle in its parent's space.
  Rect boundingBox() const;
  Rect getBoundingBox() const { return boundingBox(); }

  // --- drawing ---
  // Draws this node and its children with the parent's world transform.
  virtual void visit(Backend& backend, const AffineTransform& parentToWorld);
  // Draws this node's own content; the default draws nothing.
  virtual void draw(Backend& backend, const AffineTransform& nodeToWorld);

 protected:
  Node();
  void sortChildrenIfNeeded() const;
  // A change of what this node draws: the next frame is drawn (when the node is on screen).
  void markDrawnChange() const;
  // Sets a drawn property; an unchanged value costs no frame.
  template <typename T>
  void setDrawn(T& field, const T& value) {
    if (field == value) return;
    field = value;
    markDrawnChange();
  }

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  bool ignoreAnchor_ = false;
  bool running_ = false;
  bool cascadeOpacity_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  int zOrder_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  void* userData_ = nullptr;
  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;
  mutable bool childrenDirty_ = false;
  unsigned long orderOfArrival_ = 0;
};

}  // namespace engine
