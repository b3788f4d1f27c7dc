#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Builds LabelTTFs: "text", "font", "fontSize", "dimensions", "hAlign", "vAlign"; "color" is
// the text colour.
class LabelTTFLoader : public NodeLoader {
 public:
  static LabelTTFLoader* loader();  // autoreleased
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) override;

 protected:
  LabelTTFLoader() = default;
};

}  // namespace engine
