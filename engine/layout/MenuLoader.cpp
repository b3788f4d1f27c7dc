/*
 * Creates menus and applies the layer properties through LayerLoader before the menu's own two.
 */
#include "engine/layout/MenuLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Menu.h"

namespace engine {

MenuLoader* MenuLoader::loader() {
  auto* l = new MenuLoader();
  l->autorelease();
  return l;
}

Node* MenuLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return Menu::create();
}

void MenuLoader::applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) {
  LayerLoader::applyProperties(node, props, reader);
  auto* menu = dynamic_cast<Menu*>(node);
  if (!menu) return;
  // Each present value serves as the default, so a key missing from the file changes nothing. A
  // node that is not a Menu keeps just the layer properties.
  menu->setEnabled(props.getBool("enabled", menu->isEnabled()));
  menu->setTouchPriority(props.getInt("touchPriority", menu->getTouchPriority()));
}

}  // namespace engine
