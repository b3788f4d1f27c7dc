#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Builds MenuItemImages: "normal", "selected", "disabled" pictures, "enabled", and "selector"
// resolved through the reader (an unresolved selector leaves the item without a callback).
class MenuItemImageLoader : public NodeLoader {
 public:
  static MenuItemImageLoader* loader();  // autoreleased
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) override;

 protected:
  MenuItemImageLoader() = default;
};

}  // namespace engine
