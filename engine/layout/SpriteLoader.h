#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Builds Sprites: "picture" (file or sprite frame), "flipX", "flipY", "blendAdditive".
class SpriteLoader : public NodeLoader {
 public:
  static SpriteLoader* loader();  // autoreleased
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) override;

 protected:
  SpriteLoader() = default;
};

}  // namespace engine
