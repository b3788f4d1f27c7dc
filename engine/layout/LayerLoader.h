#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Builds Layers (window-sized unless the file gives a size). Panel loaders derive from this
// and override createNode() to call the panel's create().
class LayerLoader : public NodeLoader {
 public:
  static LayerLoader* loader();  // autoreleased
  Node* createNode(Node* parent, LayoutReader* reader) override;

 protected:
  LayerLoader() = default;
};

}  // namespace engine
