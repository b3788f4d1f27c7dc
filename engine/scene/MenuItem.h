#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// What a menu item calls when activated; the sender is the item.
using MenuCallback = std::function<void(Ref* sender)>;

// A node a Menu can select and activate. It has no look of its own; MenuItemSprite adds pictures.
class MenuItem : public Node {
 public:
  static MenuItem* create(const MenuCallback& callback = {});
  bool initWithCallback(const MenuCallback& callback);

  // Calls the callback with this item when enabled. The item stays alive during the call even
  // if the callback removes it or its menu.
  virtual void activate();
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setCallback(const MenuCallback& callback) { callback_ = callback; }
  bool hasCallback() const { return static_cast<bool>(callback_); }
  // The area that takes touches, in the parent's space.
  Rect rect() const { return boundingBox(); }
  // The name of what the item does: the layout's selector, or one given by the code that
  // builds the item. Tools and the headless driver find buttons by it.
  void setSelectorName(const std::string& name) { selectorName_ = name; }
  const std::string& getSelectorName() const { return selectorName_; }
  // How many times the item ran its callback.
  unsigned getActivationCount() const { return activations_; }

 protected:
  MenuItem() = default;

 private:
  MenuCallback callback_;
  std::string selectorName_;
  unsigned activations_ = 0;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
