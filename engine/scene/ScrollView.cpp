/*
 * Scrolls a container node inside a fixed view by moving the container's position, which is the
 * scroll offset. Touches, animated offsets and flings only set state; update(), scheduled while
 * the view is on the running scene, plays the animation or the glide. At most one of animating_
 * and gliding_ drives the content, and starting one ends the other. Scrolling moves go through
 * moveContainer(), which tells the delegate. Drawing can skip content that lies outside the view.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Touch.h"

namespace engine {

namespace {
// A finger must travel this far before the touch counts as a drag (taps stay taps).
constexpr float kMoveThreshold = 5;
// Release speed decays by this factor each second.
constexpr float kDecelerationPerSecond = 0.02f;
// In points a second. Decay alone never reaches zero, so this ends a glide: from 1000 it takes
// about 1.2 s to fall to 10.
constexpr float kStopSpeed = 10;
// Out of bounds, the content closes this share of the gap each 1/60 s.
constexpr float kBounceShare = 0.2f;
// A release this long after the last move carries no speed.
constexpr float kStillTime = 0.1f;

// Fast at first, then settling: half the time (u = 0.5) covers 0.875 of the way.
float easeOut(float u) {
  return 1 - (1 - u) * (1 - u) * (1 - u);
}

// Whether any part of the node or its subtree may show inside `view` (world space). Nodes of no
// size (holders, particle systems) have an unknown extent and count as showing.
bool mayShow(const Node* node, const AffineTransform& parentToWorld, const Rect& view) {
  if (!node->isVisible()) return false;
  const Size& s = node->getContentSize();
  if (s.width <= 0 || s.height <= 0) return true;
  const AffineTransform world = parentToWorld.concat(node->nodeToParentTransform());
  if (world.applyToRect(Rect(0, 0, s.width, s.height)).intersectsRect(view)) return true;
  // Children may lie outside their parent's rectangle, so a parent out of view does not rule them
  // out.
  for (const Node* child : node->getChildren()) {
    if (mayShow(child, world, view)) return true;
  }
  return false;
}
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  auto* view = new ScrollView();
  if (!view->initWithViewSize(viewSize, container)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

ScrollView::~ScrollView() = default;

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(Vec2::zero());
  setPosition(Vec2::zero());
  setContainer(container ? container : Node::create());
  setViewSize(viewSize);
  setTouchPriority(0);
  // Buttons in the content listen at their own priorities and must still hear the touch.
  setSwallowsTouches(false);
  setTouchEnabled(true);
  return true;
}

// Calls Node's setter directly, because this class's own setContentSize() resizes the container.
void ScrollView::setViewSize(const Size& size) {
  setDrawn(viewSize_, size);
  Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_) return;
  if (container_) removeChild(container_, true);
  // With a zero anchor at position zero, the container's position is where the content's
  // bottom-left corner sits in the view. The offset limits rely on that.
  container_ = container;
  container_->ignoreAnchorPointForPosition(false);
  container_->setAnchorPoint(Vec2::zero());
  container_->setPosition(Vec2::zero());
  addChild(container_);
}

void ScrollView::setContentSize(const Size& size) {
  if (!container_) {
    Node::setContentSize(size);
    return;
  }
  container_->setContentSize(size);
}

// Node's getter is not virtual: a call through a Node pointer gives the view's size instead of the
// container's.
const Size& ScrollView::getContentSize() const {
  return container_ ? container_->getContentSize() : viewSize_;
}

// The offset that brings the content's top edge to the view's. A view 400 high over content 1000
// high gives y = -600, so y runs from -600 (top) to 0 (bottom).
Vec2 ScrollView::minContainerOffset() const {
  const Size& c = container_->getContentSize();
  return Vec2(viewSize_.width - c.width * container_->getScaleX(),
              viewSize_.height - c.height * container_->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const {
  return Vec2::zero();
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
  const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
  // Content smaller than the view sits at its top / left (min wins over max).
  return Vec2(std::max(lo.x, std::min(hi.x, offset.x)), std::max(lo.y, std::min(hi.y, offset.y)));
}

Vec2 ScrollView::axisMask(const Vec2& v) const {
  switch (direction_) {
    case Direction::Horizontal:
      return Vec2(v.x, 0);
    case Direction::Vertical:
      return Vec2(0, v.y);
    case Direction::Both:
      break;
  }
  return v;
}

Vec2 ScrollView::getContentOffset() const {
  return container_->getPosition();
}

void ScrollView::moveContainer(const Vec2& offset) {
  container_->setPosition(offset);
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kAnimationSeconds);
    return;
  }
  animating_ = false;
  gliding_ = false;
  // With bounces_ on, an offset out of range stays there: no glide is running to spring it back
  // until a touch ends or fling() starts one.
  moveContainer(bounces_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
  gliding_ = false;
  animFrom_ = getContentOffset();
  animTo_ = bounces_ ? offset : clampOffset(offset);
  animTime_ = 0;
  animDuration_ = std::max(seconds, 0.f);
  animating_ = true;
  // Zero or negative seconds jump to the target now, without waiting for a frame.
  if (animDuration_ == 0) update(0);
}

void ScrollView::reveal(const Rect& worldRect) {
  if (dragging_) return;
  const Rect local = worldToNodeTransform().applyToRect(worldRect);
  const bool inView = local.getMinX() >= 0 && local.getMinY() >= 0 && local.getMaxX() <= viewSize_.width &&
                      local.getMaxY() <= viewSize_.height;
  if (inView) return;
  const Vec2 shift(viewSize_.width / 2 - local.getMidX(), viewSize_.height / 2 - local.getMidY());
  // Centres the rectangle as far as the limits allow, even with bounces_ on. In a view 400 high, a
  // rectangle centred at y = 520 shifts the content by -320.
  setContentOffsetInDuration(clampOffset(getContentOffset() + axisMask(shift)), kRevealSeconds);
}

void ScrollView::fling(const Vec2& velocity) {
  if (dragging_) return;
  if (animating_) {
    // An animated offset is cut short where it stands; the flick carries on from there.
    animating_ = false;
    velocity_ = Vec2::zero();
  }
  if (!gliding_) velocity_ = Vec2::zero();
  // Flings during a glide add up; after a rest or an animation the speed starts from zero.
  velocity_ = velocity_ + axisMask(velocity);
  gliding_ = true;
}

float ScrollView::flingSpeedFor(float distance) {
  // The speed decays as v0 * k^t, so the glide covers v0 / ln(1/k) points in all.
  return distance * std::log(1 / kDecelerationPerSecond);
}

void ScrollView::onEnter() {
  Layer::onEnter();
  scheduleUpdate();
}

void ScrollView::onExit() {
  unscheduleUpdate();
  dragging_ = false;
  // A touch left here would make onTouchBegan() refuse every later one.
  touch_ = nullptr;
  Layer::onExit();
}

Rect ScrollView::viewRectInWorld() const {
  return nodeToWorldTransform().applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
}

bool ScrollView::onTouchBegan(Touch* touch) {
  // One finger scrolls at a time.
  if (touch_) return false;
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(p)) return false;
  touch_ = touch;
  touchPoint_ = p;
  dragging_ = true;
  touchMoved_ = false;
  animating_ = false;
  gliding_ = false;
  velocity_ = Vec2::zero();
  moveTime_ = 0;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
  if (touch != touch_) return;
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  const Vec2 delta = axisMask(p - touchPoint_);
  // touchPoint_ stays put below the threshold, so small moves add up until they count, and the
  // first counted move includes them all.
  if (!touchMoved_ && delta.length() < kMoveThreshold) return;
  touchMoved_ = true;
  touchPoint_ = p;

  const Vec2 current = getContentOffset();
  Vec2 next = current + delta;
  if (bounces_) {
    // Past the edge the content follows at half speed, so the edge feels elastic.
    const Vec2 inside = clampOffset(next);
    if (next.x != inside.x) next.x = current.x + delta.x / 2;
    if (next.y != inside.y) next.y = current.y + delta.y / 2;
  } else {
    next = clampOffset(next);
  }
  // moveTime_ grows only in update(), so two moves within one frame would divide by zero. The 1/60
  // s floor turns 12 points into at most 720 points a second.
  velocity_ = delta / std::max(moveTime_, 1.0f / 60);
  moveTime_ = 0;
  moveContainer(next);
}

void ScrollView::onTouchEnded(Touch* touch) {
  if (touch != touch_) return;
  touch_ = nullptr;
  dragging_ = false;
  if (moveTime_ > kStillTime || !touchMoved_) velocity_ = Vec2::zero();
  // Set even with no speed, so that content released out of bounds springs back.
  gliding_ = true;
}

void ScrollView::onTouchCancelled(Touch* touch) {
  onTouchEnded(touch);
}

void ScrollView::update(float dt) {
  moveTime_ += dt;
  if (animating_) {
    animTime_ += dt;
    const float u = animDuration_ > 0 ? std::min(animTime_ / animDuration_, 1.f) : 1.f;
    const float k = easeOut(u);
    // Cleared before the move, so a delegate that starts a new animation from its callback keeps
    // it.
    if (u >= 1) animating_ = false;
    moveContainer(animFrom_ + (animTo_ - animFrom_) * k);
    return;
  }
  if (!gliding_ || dragging_) return;

  Vec2 offset = getContentOffset() + velocity_ * dt;
  velocity_ = velocity_ * std::pow(kDecelerationPerSecond, dt);
  const Vec2 inside = clampOffset(offset);
  if (!bounces_) {
    if (offset.x != inside.x) velocity_.x = 0;
    if (offset.y != inside.y) velocity_.y = 0;
    offset = inside;
  } else {
    // Out of bounds the speed dies and the content springs back, by frame-rate-free steps.
    const float share = 1 - std::pow(1 - kBounceShare, dt * 60);
    auto spring = [&](float& value, float target, float& speed) {
      if (value == target) return;
      speed = 0;
      value += (target - value) * share;
      // Without this snap the gap would only shrink, and the glide ends only when the offset
      // equals the clamped one.
      if (std::fabs(target - value) < 0.5f) value = target;
    };
    spring(offset.x, inside.x, velocity_.x);
    spring(offset.y, inside.y, velocity_.y);
  }
  if (velocity_.length() < kStopSpeed) {
    velocity_ = Vec2::zero();
    if (offset == inside) gliding_ = false;
  }
  if (offset != getContentOffset()) moveContainer(offset);
}

// With clipToBounds_ on, each child of the container is visited whole or skipped. The container's
// own visit() is not called, only its draw().
void ScrollView::visit(Backend& backend, const AffineTransform& parentToWorld) {
  if (!clipToBounds_) {
    Layer::visit(backend, parentToWorld);
    return;
  }
  if (!isVisible()) return;
  const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
  const Rect view = world.applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
  draw(backend, world);
  for (Node* child : getChildren()) {
    if (child != container_) {
      child->visit(backend, world);
      continue;
    }
    if (!container_->isVisible()) continue;
    const AffineTransform inner = world.concat(container_->nodeToParentTransform());
    container_->draw(backend, inner);
    for (Node* item : container_->getChildren()) {
      if (mayShow(item, inner, view)) item->visit(backend, inner);
    }
  }
}

}  // namespace engine
