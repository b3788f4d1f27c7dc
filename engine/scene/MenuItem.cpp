/*
 * Runs a menu item's callback when it is pressed. pressByFocus() goes through the virtual
 * activate(), so a subclass's override serves the focus path too, and enabled_ gates both.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(const MenuCallback& callback) {
  auto* item = new MenuItem();
  if (!item->initWithCallback(callback)) {
    delete item;
    return nullptr;
  }
  item->autorelease();
  return item;
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  callback_ = callback;
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  RefPtr<MenuItem> keep(this);
  // Counted before the call, so a callback that reads getActivationCount() already sees its own
  // run.
  ++activations_;
  // A copy: the callback may replace this item's callback while it runs.
  MenuCallback callback = callback_;
  callback(this);
}

void MenuItem::pressByFocus() {
  activate();
}

void MenuItem::selected() {
  selected_ = true;
}

void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
}

}  // namespace engine
