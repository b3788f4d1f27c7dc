#include "engine/core/Focusable.h"

#include "engine/scene/Node.h"

namespace engine {

Rect Focusable::focusRect() const {
  const Node* node = focusNode();
  if (!node) return Rect();
  return Rect(Vec2::zero(), node->getContentSize());
}

Vec2 Focusable::focusPoint() const {
  const Node* node = focusNode();
  if (!node) return Vec2::zero();
  const Rect rect = focusRect();
  return node->convertToWorldSpace(Vec2(rect.getMidX(), rect.getMidY()));
}

}  // namespace engine
