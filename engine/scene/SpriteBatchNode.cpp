/*
 * Gathers the quads of a sprite tree into shared buffers and sends them in as few draw calls as
 * the drawing order allows. visit starts an empty run, collect walks the tree and appends each
 * sprite's quad, and flush sends the run whenever texture or blend mode changes, a non-sprite must
 * draw, or the walk ends. The buffers are members, so their memory is reused from one visit to the
 * next.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, unsigned capacity) {
  auto* batch = new SpriteBatchNode();
  if (!batch->initWithFile(filename, capacity)) {
    delete batch;
    return nullptr;
  }
  batch->autorelease();
  return batch;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
  auto* batch = new SpriteBatchNode();
  if (!batch->initWithTexture(texture, capacity)) {
    delete batch;
    return nullptr;
  }
  batch->autorelease();
  return batch;
}

SpriteBatchNode::~SpriteBatchNode() {
  safeRelease(texture_);
}

bool SpriteBatchNode::initWithFile(const std::string& filename, unsigned capacity) {
  // The cache's log line names a missing file.
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  return texture && initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
  if (!texture || !Node::init()) return false;
  safeAssign(texture_, texture);
  // Four vertices and six indices per sprite: a capacity of 29 reserves 116 and 174. Widening
  // first keeps the product from wrapping in unsigned. More sprites than this still fit, as the
  // vectors grow.
  vertices_.reserve(static_cast<size_t>(capacity) * 4);
  indices_.reserve(static_cast<size_t>(capacity) * 6);
  return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
  // Null is ignored, so the batch keeps a texture to draw with. Children already added are not
  // checked again; collect goes by each sprite's own texture.
  if (texture) safeAssign(texture_, texture);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
  if (!child) return;
  auto* sprite = dynamic_cast<Sprite*>(child);
  if (!sprite) {
    logError("sprite batch node: only sprites may be its children; child refused");
    return;
  }
  // Compares texture objects at the moment of adding; a sprite that changes its texture later
  // stays a child and splits the run.
  if (sprite->getTexture() != texture_) {
    logError("sprite batch node: a child sprite uses another texture; child refused");
    return;
  }
  Node::addChild(child, zOrder, tag);
}

// Ends the current run. It must be called before runTexture_ or runBlend_ change, because the
// gathered quads are drawn with those values.
void SpriteBatchNode::flush(Backend& backend) {
  if (!indices_.empty()) {
    backend.drawTriangles(runTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), runBlend_);
  }
  vertices_.clear();
  indices_.clear();
}

// For sprites this replaces visit and draw, which are not called. `children` refers to the live
// list, so the tree must not change during the walk.
void SpriteBatchNode::collect(Backend& backend, Node* node, const AffineTransform& parentToWorld) {
  if (!node->isVisible()) return;
  auto* sprite = dynamic_cast<Sprite*>(node);
  if (!sprite) {
    // Not batchable: it draws itself between the runs before and after it.
    flush(backend);
    // Gets the parent's transform, not `world`, because visit applies the node's own transform
    // itself.
    node->visit(backend, parentToWorld);
    return;
  }
  const AffineTransform world = parentToWorld.concat(node->nodeToParentTransform());
  const std::vector<Node*>& children = node->getChildren();
  std::size_t i = 0;
  // Children with negative z go behind their parent, the rest in front. The loop stops at the
  // first z of 0 or more, so it relies on the list being in ascending z order.
  for (; i < children.size() && children[i]->getZOrder() < 0; ++i) collect(backend, children[i], world);
  sprite->prepareToDraw();
  if (Texture2D* texture = sprite->getTexture()) {
    const TextureHandle handle = texture->getHandle();
    // An empty run has nothing to send and simply takes over this sprite's texture and blend mode.
    if (!indices_.empty() && (handle != runTexture_ || sprite->getBlendMode() != runBlend_)) flush(backend);
    runTexture_ = handle;
    runBlend_ = sprite->getBlendMode();
    sprite->appendQuad(world, vertices_, indices_);
  }
  for (; i < children.size(); ++i) collect(backend, children[i], world);
}

void SpriteBatchNode::visit(Backend& backend, const AffineTransform& parentToWorld) {
  if (!visible_ || !texture_) return;
  const AffineTransform world = parentToWorld.concat(nodeToParentTransform());
  vertices_.clear();
  indices_.clear();
  runTexture_ = texture_->getHandle();
  runBlend_ = BlendMode::Normal;
  for (Node* child : getChildren()) collect(backend, child, world);
  // Sends the last run, which no later change of texture would push out.
  flush(backend);
}

}  // namespace engine
