/*
 * Hands the target node to a stored function and does nothing if either is missing; the reverse
 * makes the same call again.
 */
#include "engine/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  auto* a = new CallFuncN();
  a->function_ = std::move(function);
  a->autorelease();
  return a;
}

void CallFuncN::update(float) {
  if (!function_ || !target_) return;
  RefPtr<Node> hold(target_);
  function_(target_);
}

CallFuncN* CallFuncN::clone() const {
  return create(function_);
}

CallFuncN* CallFuncN::reverse() const {
  return clone();
}

}  // namespace engine
