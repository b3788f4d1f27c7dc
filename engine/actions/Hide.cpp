/*
 * Switches the target's visibility off in one step; the reverse switches it on, whatever it was
 * before.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"

namespace engine {

Hide* Hide::create() {
  auto* a = new Hide();
  a->autorelease();
  return a;
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const {
  return create();
}

ActionInstant* Hide::reverse() const {
  return Show::create();
}

}  // namespace engine
