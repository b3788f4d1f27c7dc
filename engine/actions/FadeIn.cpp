/*
 * A fade whose end is fixed at 255; it begins from the opacity the target has when the action
 * starts.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  auto* a = new FadeIn();
  a->initWithDuration(duration, 255);
  a->autorelease();
  return a;
}

FadeIn* FadeIn::clone() const {
  return create(duration_);
}

ActionInterval* FadeIn::reverse() const {
  return FadeOut::create(duration_);
}

}  // namespace engine
