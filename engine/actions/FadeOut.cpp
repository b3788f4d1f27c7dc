/*
 * A fade whose end is fixed at 0; its reverse goes to 255, not to the opacity this one began from.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  auto* a = new FadeOut();
  a->initWithDuration(duration, 0);
  a->autorelease();
  return a;
}

FadeOut* FadeOut::clone() const {
  return create(duration_);
}

ActionInterval* FadeOut::reverse() const {
  return FadeIn::create(duration_);
}

}  // namespace engine
