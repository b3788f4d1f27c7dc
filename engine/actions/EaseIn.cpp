#include "engine/actions/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  auto* a = new EaseIn();
  a->rate_ = rate > 0 ? rate : 1;
  if (!a->initWithAction(action)) {
    delete a;
    return nullptr;
  }
  a->autorelease();
  return a;
}

float EaseIn::easeCurve(float t) const {
  return t <= 0 ? 0 : std::pow(t, rate_);
}

EaseIn* EaseIn::clone() const {
  EaseIn* a = create(inner_->clone(), rate_);
  if (a) a->mirrored_ = mirrored_;
  return a;
}

EaseIn* EaseIn::reverse() const {
  auto* a = new EaseIn();
  a->rate_ = rate_;
  if (!initReversed(a, *this)) {
    delete a;
    return nullptr;
  }
  a->autorelease();
  return a;
}

}  // namespace engine
