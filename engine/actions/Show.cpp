/*
 * Makes the target visible in a single update; its reverse is a Hide action rather than a Show.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"

namespace engine {

Show* Show::create() {
  auto* a = new Show();
  a->autorelease();
  return a;
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Show* Show::clone() const {
  return create();
}

ActionInstant* Show::reverse() const {
  return Hide::create();
}

}  // namespace engine
