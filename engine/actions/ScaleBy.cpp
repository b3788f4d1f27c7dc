/*
 * Borrows the blending of ScaleTo and replaces only its end. The factors are stored apart from
 * that end, so clone and reverse do not depend on a run.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  auto* a = new ScaleBy();
  a->initWithDuration(duration, scaleX, scaleY);
  a->autorelease();
  return a;
}

bool ScaleBy::initWithDuration(float duration, float scaleX, float scaleY) {
  byX_ = scaleX;
  byY_ = scaleY;
  return ActionInterval::initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
  // Must come first, as it reads the start scale: start 2 with factor 3 ends at 6.
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

ScaleBy* ScaleBy::clone() const {
  return create(duration_, byX_, byY_);
}

ScaleBy* ScaleBy::reverse() const {
  return create(duration_, byX_ != 0 ? 1 / byX_ : 1, byY_ != 0 ? 1 / byY_ : 1);
}

}  // namespace engine
