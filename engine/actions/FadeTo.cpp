/*
 * Blends from the opacity read at the start to a fixed end.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* a = new FadeTo();
  a->initWithDuration(duration, opacity);
  a->autorelease();
  return a;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
  end_ = opacity;
  return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  // Floats let the difference go negative: from 200 to 100, t = 0.5 gives 150.
  const float v = start_ + (float(end_) - float(start_)) * t;
  // An easing curve can push t past 1, so the value is clamped before it is narrowed to 8 bits.
  target_->setOpacity(static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v)))));
}

FadeTo* FadeTo::clone() const {
  return create(duration_, end_);
}

}  // namespace engine
