#pragma once

#include <functional>
#include <string>

#include "engine/core/Focusable.h"
#include "engine/scene/Node.h"

namespace engine {

// What a menu item calls when activated; the sender is the item.
using MenuCallback = std::function<void(Ref* sender)>;

// A node a Menu can select and activate. It has no look of its own; MenuItemSprite adds pictures.
// The keyboard's focus reaches it through its menu, and Enter activates it as a tap would.
class MenuItem : public Node, public Focusable {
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

  // Focus: the screen's first focused button, and the key that presses it from anywhere.
  void setFocusDefault(bool first) { focusDefault_ = first; }
  void setFocusShortcut(FocusShortcut shortcut) { shortcut_ = shortcut; }
  Node* focusNode() const override { return const_cast<MenuItem*>(this); }
  bool canTakeFocus() const override { return isVisible() && enabled_; }
  void pressByFocus() override;
  bool isFocusDefault() const override { return focusDefault_; }
  FocusShortcut focusShortcut() const override { return shortcut_; }
  std::string focusName() const override { return selectorName_; }

 protected:
  MenuItem() = default;

 private:
  MenuCallback callback_;
  std::string selectorName_;
  unsigned activations_ = 0;
  bool enabled_ = true;
  bool selected_ = false;
  bool focusDefault_ = false;
  FocusShortcut shortcut_ = FocusShortcut::None;
};

}  // namespace engine
