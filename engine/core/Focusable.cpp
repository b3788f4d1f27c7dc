/*
 * Measures focus moves by projecting offsets onto a unit vector, and derives a focusable's default
 * rectangle and world-space centre from its node.
 */
#include "engine/core/Focusable.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vec2 unitOf(FocusDirection direction) {
  switch (direction) {
    case FocusDirection::Up:
      return {0, 1};
    case FocusDirection::Down:
      return {0, -1};
    case FocusDirection::Left:
      return {-1, 0};
    case FocusDirection::Right:
      break;
  }
  return {1, 0};
}
}  // namespace

bool liesThatWay(const Vec2& from, const Vec2& to, FocusDirection direction) {
  const Vec2 unit = unitOf(direction), v = to - from;
  return v.x * unit.x + v.y * unit.y > 1;
}

float distanceThatWay(const Vec2& from, const Vec2& to, FocusDirection direction) {
  const Vec2 unit = unitOf(direction), v = to - from;
  // A target behind counts as zero ahead, so it cannot lower the score.
  const float along = std::max(0.0f, v.x * unit.x + v.y * unit.y);
  // The cross product gives the sideways offset: going right, 30 ahead and 10 up scores 30 + 2 *
  // 10 = 50.
  return along + 2 * std::fabs(v.x * unit.y - v.y * unit.x);
}

Rect Focusable::focusRect() const {
  const Node* node = focusNode();
  if (!node) return Rect();
  return Rect(Vec2::zero(), node->getContentSize());
}

Vec2 Focusable::focusPoint() const {
  const Node* node = focusNode();
  if (!node) return Vec2::zero();
  // Virtual call: a subclass that overrides only focusRect moves this centre too.
  const Rect rect = focusRect();
  return node->convertToWorldSpace(Vec2(rect.getMidX(), rect.getMidY()));
}

}  // namespace engine
