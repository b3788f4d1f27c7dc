#pragma once

#include <functional>
#include <string>

namespace engine {

class Ref;

// A menu item's handler: receives the item that was activated.
using MenuHandler = std::function<void(Ref* sender)>;
// A control's handler: the sender and the control event that fired.
using ControlHandler = std::function<void(Ref* sender, unsigned controlEvent)>;

// The owner role that turns the selector names of a layout file into handlers.
class SelectorResolver {
 public:
  virtual ~SelectorResolver() = default;
  // An empty function means "no handler": the menu item then keeps no callback.
  virtual MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& selectorName) = 0;
  // The format has no control kind, so the reader never asks this; owners answer nothing.
  virtual ControlHandler onResolveControlSelector(Ref* target, const std::string& selectorName) {
    (void)target;
    (void)selectorName;
    return {};
  }
};

}  // namespace engine
