/*
 * Creates LayerColor nodes that start out at their parent's size.
 */
#include "engine/layout/LayerColorLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::loader() {
  auto* l = new LayerColorLoader();
  l->autorelease();
  return l;
}

Node* LayerColorLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return LayerColor::create();
}

void LayerColorLoader::applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) {
  // Must come before the base call: set afterwards, the parent's size would overwrite one given in
  // the layout.
  node->setContentSize(props.parentSize());
  LayerLoader::applyProperties(node, props, reader);
}

}  // namespace engine
