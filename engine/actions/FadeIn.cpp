#include "engine/actions/FadeIn.h"

#include <cmath>

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  auto* a = new FadeIn();
  a->initWithDuration(duration);
  a->autorelease();
  return a;
}

void FadeIn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeIn::update(float t) {
  if (!target_) return;
  const float v = start_ + (255.0f - float(start_)) * t;
  target_->setOpacity(static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v)))));
}

FadeIn* FadeIn::clone() const {
  return create(duration_);
}

ActionInterval* FadeIn::reverse() const {
  return FadeOut::create(duration_);
}

}  // namespace engine
