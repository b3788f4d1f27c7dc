/*
 * Wraps a function as an instant action; an empty function does nothing, and the reverse makes the
 * same call again.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
  auto* a = new CallFunc();
  a->function_ = std::move(function);
  a->autorelease();
  return a;
}

void CallFunc::update(float) {
  if (!function_) return;
  RefPtr<Node> hold(target_);
  function_();
}

CallFunc* CallFunc::clone() const {
  return create(function_);
}

CallFunc* CallFunc::reverse() const {
  return clone();
}

}  // namespace engine
