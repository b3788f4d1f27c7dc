#include "engine/layout/MenuItemImageLoader.h"

#include "engine/layout/LayoutPicture.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
Sprite* pictureSprite(const LayoutProperties& props, const char* key, LayoutReader* reader) {
  SpriteFrame* frame = layoutPicture(props, key, reader);
  return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}
}  // namespace

MenuItemImageLoader* MenuItemImageLoader::loader() {
  auto* l = new MenuItemImageLoader();
  l->autorelease();
  return l;
}

Node* MenuItemImageLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return MenuItemImage::create();
}

void MenuItemImageLoader::applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) {
  // Pictures first: the normal one gives the item its size.
  auto* item = dynamic_cast<MenuItemSprite*>(node);
  if (item) {
    if (Sprite* normal = pictureSprite(props, "normal", reader)) item->setNormalImage(normal);
    if (Sprite* selected = pictureSprite(props, "selected", reader)) item->setSelectedImage(selected);
    if (Sprite* disabled = pictureSprite(props, "disabled", reader)) item->setDisabledImage(disabled);
  }
  NodeLoader::applyProperties(node, props, reader);
  auto* menuItem = dynamic_cast<MenuItem*>(node);
  if (!menuItem) return;
  menuItem->setEnabled(props.getBool("enabled", menuItem->isEnabled()));
  const std::string selector = props.getString("selector");
  if (selector.empty()) return;
  menuItem->setSelectorName(selector);
  if (reader) menuItem->setCallback(reader->resolveMenuItemSelector(selector));
}

}  // namespace engine
