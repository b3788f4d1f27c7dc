#pragma once

#include <functional>
#include <string>

#include "engine/core/Focusable.h"
#include "engine/scene/Node.h"

namespace engine {

// A button for the keyboard's focus on a panel that draws and hit-tests its own buttons (no menu
// item): added beside the picture it stands for (already placed in its parent, and staying
// there), it covers the picture and presses as a tap on it would. The panel offers it from its
// addFocusables.
class FocusButton : public Node, public Focusable {
 public:
  // Null when `picture` is null; a picture without a parent gets the button as its child.
  static FocusButton* attachTo(Node* picture, std::function<void()> press, const std::string& name);

  Node* focusNode() const override { return const_cast<FocusButton*>(this); }
  bool canTakeFocus() const override { return static_cast<bool>(press_); }
  void pressByFocus() override;
  std::string focusName() const override { return name_; }
  bool isFocusDefault() const override { return first_; }
  void setFocusDefault(bool first) { first_ = first; }

 protected:
  FocusButton() = default;

 private:
  std::function<void()> press_;
  std::string name_;
  bool first_ = false;
};

}  // namespace engine
