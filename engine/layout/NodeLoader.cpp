/*
 * Supplies the plain node loader and the property pass that the other loaders build on. Most reads
 * use the node's present value as the default, so whatever createNode or an earlier picture step
 * set survives when the file is silent.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Node.h"

namespace engine {

NodeLoader* NodeLoader::loader() {
  auto* l = new NodeLoader();
  l->autorelease();
  return l;
}

Node* NodeLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return Node::create();
}

void NodeLoader::applyProperties(Node* node, const LayoutProperties& props, LayoutReader* /*reader*/) {
  // Size first: the anchor in points and any share-of-parent child position depend on it.
  node->setContentSize(props.getSize("size", node->getContentSize()));
  node->setAnchorPoint(props.getVec2("anchor", node->getAnchorPoint()));
  // Keys behind a has() test leave their setter uncalled when absent.
  if (props.has("ignoreAnchor")) node->ignoreAnchorPointForPosition(props.getBool("ignoreAnchor", false));
  node->setPosition(props.getPosition(node->getPosition()));
  if (props.has("scale")) {
    const Vec2 s = props.getScale(Vec2(node->getScaleX(), node->getScaleY()));
    node->setScaleX(s.x);
    node->setScaleY(s.y);
  }
  node->setRotation(props.getFloat("rotation", node->getRotation()));
  node->setVisible(props.getBool("visible", node->isVisible()));
  node->setTag(props.getInt("tag", node->getTag()));
  // LayoutReader reads the tag and z order back from the node when it adds it to its parent.
  node->setZOrder(props.getInt("z", node->getZOrder()));
  if (props.has("opacity")) {
    const int o = props.getInt("opacity", node->getOpacity());
    // Clamped before the cast, which would otherwise wrap: 300 gives 255 instead of 44, and -5
    // gives 0.
    node->setOpacity(static_cast<uint8_t>(o < 0 ? 0 : o > 255 ? 255 : o));
  }
  if (props.has("color")) node->setColor(props.getColor("color", node->getColor()));
  if (props.has("name")) node->setName(props.getString("name", node->getName()));
}

Node* NodeLoader::childParent(Node* node) {
  return node;
}

}  // namespace engine
