#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/ScrollViewDelegate.h"

namespace engine {

class Touch;

// A window of viewSize onto a larger container node that the player drags. The container is
// the scroll view's direct child at position = content offset (its bottom-left corner in the
// view's space); children added to the scroll view itself stay fixed. Offsets run from
// min = viewSize - container size (scaled) to max = (0, 0) on each scrolling axis.
// Touch: a targeted delegate at priority 0 by default that does NOT swallow, so buttons
// inside the content (at their own priorities) still see the touch and can tell a tap from a
// drag. A touch is claimed only when it starts inside the view. Dragging follows the finger
// (past the bounds at half speed when bouncing); on release the content glides with the
// release speed, decelerating, and springs back inside the bounds.
// Drawing: with clipping on, a child of the container is skipped when neither it nor any of its
// descendants overlaps the view rectangle. The backend has no clip rectangle, so a child that
// is partly inside is drawn whole; lay scroll views out where their spill does not show.
class ScrollView : public Layer {
 public:
  enum class Direction { Horizontal, Vertical, Both };

  // A view of `viewSize` with its own empty container, or the given container.
  static ScrollView* create(const Size& viewSize = Size(200, 200), Node* container = nullptr);
  ~ScrollView() override;
  bool initWithViewSize(const Size& viewSize, Node* container);

  void setViewSize(const Size& size);
  const Size& getViewSize() const { return viewSize_; }
  // Replaces the container (the old one is removed); null is ignored.
  void setContainer(Node* container);
  Node* getContainer() const { return container_; }
  // The container's content size; setting it keeps the offset inside the new bounds.
  void setContentSize(const Size& size) override;
  const Size& getContentSize() const;
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  // Bouncing lets a drag run past the bounds and springs back; without it the offset is clamped.
  void setBounceable(bool bounce) { bounces_ = bounce; }
  bool isBounceable() const { return bounces_; }
  void setClippingToBounds(bool clip) { setDrawn(clipToBounds_, clip); }
  bool isClippingToBounds() const { return clipToBounds_; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  // Moves the content; animated, it eases there in kAnimationSeconds. Not clamped: callers
  // place the content where they mean to (a glide or drag brings it back inside).
  void setContentOffset(const Vec2& offset, bool animated = false);
  void setContentOffsetInDuration(const Vec2& offset, float seconds);
  Vec2 getContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;
  // Starts the release glide at this velocity (points per second), or adds it to a glide under
  // way, as a flick of the finger would: the mouse wheel scrolls this way. Nothing while a
  // finger drags.
  void fling(const Vec2& velocity);
  // The speed whose glide comes to rest after about `distance` points.
  static float flingSpeedFor(float distance);
  // Glides the content so that a rectangle (world space) of it not wholly in view comes to the
  // middle of the view, kept inside the content (the keyboard's focus reaching it).
  void reveal(const Rect& worldRect);
  static constexpr float kRevealSeconds = 0.25f;
  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }
  // True while a glide, bounce or animated offset is running.
  bool isScrolling() const { return animating_ || gliding_; }

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void visit(Backend& backend, const AffineTransform& parentToWorld) override;

  static constexpr float kAnimationSeconds = 0.2f;

 protected:
  ScrollView() = default;
  void moveContainer(const Vec2& offset);
  Vec2 clampOffset(const Vec2& offset) const;
  Vec2 axisMask(const Vec2& v) const;
  // The view rectangle in world space.
  Rect viewRectInWorld() const;

  Size viewSize_;
  Node* container_ = nullptr;  // held as a child
  Direction direction_ = Direction::Vertical;
  bool bounces_ = true;
  bool clipToBounds_ = true;
  ScrollViewDelegate* delegate_ = nullptr;

  // touch state
  bool dragging_ = false;
  bool touchMoved_ = false;
  Touch* touch_ = nullptr;  // the claimed touch (not retained; compared only)
  Vec2 touchPoint_;         // last touch point in the view's space
  Vec2 velocity_;           // points per second, from the last moves
  float moveTime_ = 0;      // seconds since the last move, for the release speed

  // glide and animation
  bool gliding_ = false;
  bool animating_ = false;
  Vec2 animFrom_, animTo_;
  float animTime_ = 0, animDuration_ = 0;
};

}  // namespace engine
