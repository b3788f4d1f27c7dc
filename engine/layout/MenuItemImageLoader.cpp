/*
 * Makes menu items with up to three pictures and wires them to handlers. applyProperties sets the
 * pictures, lets the base loader apply the common properties, then sets enabled state, focus and
 * callback. Its two casts let each part be skipped when the node is not of the type that part
 * needs.
 */
#include "engine/layout/MenuItemImageLoader.h"

#include "engine/layout/LayoutPicture.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
// The keys a layout may give a button (`focusShortcut`), by name.
FocusShortcut shortcutNamed(const std::string& name) {
  if (name == "action1") return FocusShortcut::Action1;
  if (name == "action2") return FocusShortcut::Action2;
  if (name == "action3") return FocusShortcut::Action3;
  if (name == "action4") return FocusShortcut::Action4;
  if (name == "menu") return FocusShortcut::Menu;
  return FocusShortcut::None;
}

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
    // A picture that yields no frame leaves that image of the item as it was.
    if (Sprite* normal = pictureSprite(props, "normal", reader)) item->setNormalImage(normal);
    if (Sprite* selected = pictureSprite(props, "selected", reader)) item->setSelectedImage(selected);
    if (Sprite* disabled = pictureSprite(props, "disabled", reader)) item->setDisabledImage(disabled);
  }
  NodeLoader::applyProperties(node, props, reader);
  auto* menuItem = dynamic_cast<MenuItem*>(node);
  if (!menuItem) return;
  // Without its key, "enabled" keeps the item's current state, while the focus default becomes
  // false and the shortcut None.
  menuItem->setEnabled(props.getBool("enabled", menuItem->isEnabled()));
  menuItem->setFocusDefault(props.getBool("focusDefault", false));
  const std::string shortcut = props.getString("focusShortcut");
  menuItem->setFocusShortcut(shortcutNamed(shortcut));
  // None also stands for an absent key, so only a name that was given, such as "action5", is
  // warned about.
  if (!shortcut.empty() && shortcutNamed(shortcut) == FocusShortcut::None)
    props.warn("focusShortcut " + shortcut + " is none of action1-action4, menu");
  const std::string selector = props.getString("selector");
  if (selector.empty()) return;
  menuItem->setSelectorName(selector);
  // The reader's current target is this item's only while applyProperties runs, so the handler is
  // resolved here and stored.
  if (reader) menuItem->setCallback(reader->resolveMenuItemSelector(selector));
}

}  // namespace engine
