/*
 * Keeps up to three child nodes and shows the one that fits the item's state. Image changes pass
 * through replaceImage() and state changes through the overrides here; both end in updateImages(),
 * which works out the visibility afresh. The slots are plain pointers to children, so slot and
 * child list must change together.
 */
#include "engine/scene/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
  auto* item = new MenuItemSprite();
  if (!item->initWithImages(normal, selected, disabled, callback)) {
    delete item;
    return nullptr;
  }
  item->autorelease();
  return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
  return create(normal, selected, nullptr, callback);
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled,
                                    const MenuCallback& callback) {
  if (!MenuItem::initWithCallback(callback)) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  // Without this check the node already in the slot would be added a second time and then removed.
  if (slot == image) return;
  if (image) {
    addChild(image);
    image->setAnchorPoint(Vec2::zero());
    image->setPosition(Vec2::zero());
  }
  if (slot) removeChild(slot, true);
  slot = image;
  updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  // Clearing the normal image keeps the last content size, and with it the touch area.
  if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabled_, image);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImages();
}

// Disabled outranks selected: an item that is both shows the disabled image, or the normal one if
// there is none.
void MenuItemSprite::updateImages() {
  Node* shown = normal_;
  if (!isEnabled()) {
    if (disabled_) shown = disabled_;
  } else if (isSelected() && selected_) {
    shown = selected_;
  }
  for (Node* image : {normal_, selected_, disabled_}) {
    if (image) image->setVisible(image == shown);
  }
}

}  // namespace engine
