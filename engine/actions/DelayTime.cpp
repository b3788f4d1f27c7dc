/*
 * Lets time pass without touching the target; only the duration counts, so copy and reverse are
 * alike.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  auto* a = new DelayTime();
  a->initWithDuration(duration);
  a->autorelease();
  return a;
}

void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const {
  return create(duration_);
}

DelayTime* DelayTime::reverse() const {
  return create(duration_);
}

}  // namespace engine
