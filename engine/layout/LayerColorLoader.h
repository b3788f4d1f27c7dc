#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Builds LayerColors: "color" and "opacity" fill it; it covers its parent unless sized.
class LayerColorLoader : public LayerLoader {
 public:
  static LayerColorLoader* loader();  // autoreleased
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) override;

 protected:
  LayerColorLoader() = default;
};

}  // namespace engine
