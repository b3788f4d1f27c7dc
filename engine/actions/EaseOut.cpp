#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  auto* a = new EaseOut();
  a->rate_ = rate > 0 ? rate : 1;
  if (!a->initWithAction(action)) {
    delete a;
    return nullptr;
  }
  a->autorelease();
  return a;
}

float EaseOut::easeCurve(float t) const {
  return t <= 0 ? 0 : std::pow(t, 1 / rate_);
}

EaseOut* EaseOut::clone() const {
  EaseOut* a = create(inner_->clone(), rate_);
  if (a) a->mirrored_ = mirrored_;
  return a;
}

EaseOut* EaseOut::reverse() const {
  auto* a = new EaseOut();
  a->rate_ = rate_;
  if (!initReversed(a, *this)) {
    delete a;
    return nullptr;
  }
  a->autorelease();
  return a;
}

}  // namespace engine
