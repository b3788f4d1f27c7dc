#include "engine/actions/FadeOut.h"

#include <cmath>

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  auto* a = new FadeOut();
  a->initWithDuration(duration);
  a->autorelease();
  return a;
}

void FadeOut::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeOut::update(float t) {
  if (!target_) return;
  const float v = start_ + (0.0f - float(start_)) * t;
  target_->setOpacity(static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v)))));
}

FadeOut* FadeOut::clone() const {
  return create(duration_);
}

ActionInterval* FadeOut::reverse() const {
  return FadeIn::create(duration_);
}

}  // namespace engine
