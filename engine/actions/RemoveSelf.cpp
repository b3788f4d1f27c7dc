/*
 * Takes the target out of its parent in one step, holding a reference so the node outlives the
 * call.
 */
#include "engine/actions/RemoveSelf.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* a = new RemoveSelf();
  a->cleanup_ = cleanup;
  a->autorelease();
  return a;
}

void RemoveSelf::update(float) {
  if (!target_) return;
  RefPtr<Node> hold(target_);
  target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const {
  return create(cleanup_);
}

}  // namespace engine
