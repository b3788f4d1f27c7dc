/*
 * Creates plain Layer nodes, leaving their properties to the inherited NodeLoader code.
 */
#include "engine/layout/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::loader() {
  auto* l = new LayerLoader();
  l->autorelease();
  return l;
}

Node* LayerLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return Layer::create();
}

}  // namespace engine
