#include "engine/layout/SpriteLoader.h"

#include "engine/layout/LayoutPicture.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteLoader* SpriteLoader::loader() {
  auto* l = new SpriteLoader();
  l->autorelease();
  return l;
}

Node* SpriteLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return Sprite::create();
}

void SpriteLoader::applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) {
  // The picture first: it gives the content size that the anchor and the children refer to.
  auto* sprite = dynamic_cast<Sprite*>(node);
  if (sprite) {
    if (SpriteFrame* frame = layoutPicture(props, "picture", reader)) sprite->setDisplayFrame(frame);
  }
  NodeLoader::applyProperties(node, props, reader);
  if (!sprite) return;
  sprite->setFlipX(props.getBool("flipX", sprite->isFlipX()));
  sprite->setFlipY(props.getBool("flipY", sprite->isFlipY()));
  if (props.getBool("blendAdditive", false)) sprite->setBlendMode(BlendMode::Additive);
}

}  // namespace engine
