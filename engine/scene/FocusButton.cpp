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
  // Beside the picture, over its place: the picture keeps its own children as they were.
  const Rect place = picture->boundingBox();
  button->setAnchorPoint(Vec2::zero());
  button->setPosition(place.origin);
  button->setContentSize(place.size);
  if (Node* parent = picture->getParent()) {
    parent->addChild(button, picture->getZOrder());
  } else {
    picture->addChild(button);
  }
  return button;
}

void FocusButton::pressByFocus() {
  // A copy: pressing may take the panel, and this button with it, away.
  const std::function<void()> press = press_;
  if (press) press();
}

}  // namespace engine
