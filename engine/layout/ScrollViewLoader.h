#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Builds ScrollViews: "size" is the view size, "containerSize" the content's; "direction",
// "bounces", "clipToBounds", "touchPriority", "contentOffset". Children go into the container.
class ScrollViewLoader : public LayerLoader {
 public:
  static ScrollViewLoader* loader();  // autoreleased
  Node* createNode(Node* parent, LayoutReader* reader) override;
  void applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) override;
  Node* childParent(Node* node) override;

 protected:
  ScrollViewLoader() = default;
};

}  // namespace engine
