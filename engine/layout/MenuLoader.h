/*
 * Declares the menu loader, a LayerLoader that extends the layer properties with the menu's own.
 */
#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Builds Menus: "enabled", "touchPriority".
class MenuLoader : public LayerLoader {
 public:
  static MenuLoader* loader();  // autoreleased
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) override;

 protected:
  // Protected, so outside code obtains instances through loader().
  MenuLoader() = default;
};

}  // namespace engine
