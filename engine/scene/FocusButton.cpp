#include "engine/scene/FocusButton.h"

namespace engine {

FocusButton* FocusButton::attachTo(Node* picture, std::function<void()> press, const std::string& name) {
  if (!picture) return nullptr;
  auto* button = new FocusButton();
  if (!button->init()) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  button->press_ = std::move(press);
  button->name_ = name;
  button->setAnchorPoint(Vec2::zero());
  button->setPosition(Vec2::zero());
  button->setContentSize(picture->getContentSize());
  picture->addChild(button);
  return button;
}

void FocusButton::pressByFocus() {
  // A copy: pressing may take the panel, and this button with it, away.
  const std::function<void()> press = press_;
  if (press) press();
}

}  // namespace engine
