/*
 * Collects the quads of its visible particle systems into one vertex and index list and hands them
 * to the backend in a single call. It replaces Node's visit, so the children's own visit is not
 * called and anything nested below them is not drawn.
 */
#include "engine/scene/ParticleBatchNode.h"

#include "engine/base/Log.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

ParticleBatchNode* ParticleBatchNode::create(const std::string& textureFile, unsigned capacity) {
  Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
  // A missing image is only logged: the node is still created and draws nothing until setTexture
  // supplies a texture.
  if (!texture) logError("particle batch texture " + textureFile + ": not found");
  return createWithTexture(texture, capacity);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
  auto* node = new ParticleBatchNode();
  if (!node->initWithTexture(texture, capacity)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

ParticleBatchNode::~ParticleBatchNode() {
  safeRelease(texture_);
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
  if (!Node::init()) return false;
  setTexture(texture);
  // Four vertices and six indices per particle, so 500 particles reserve 2000 and 3000. Clearing
  // keeps that storage between frames, and more particles simply make the lists grow.
  vertices_.reserve(capacity * 4);
  indices_.reserve(capacity * 6);
  return true;
}

void ParticleBatchNode::setTexture(Texture2D* texture) {
  safeAssign(texture_, texture);
}

void ParticleBatchNode::visit(Backend& backend, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  const AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
  vertices_.clear();
  indices_.clear();
  BlendMode blend = blend_;
  bool first = true;
  for (Node* child : getChildren()) {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system || !system->isVisible()) continue;
    // The batch draws with its first child's blending unless told otherwise.
    if (first && !blendSet_) blend = system->getBlendMode();
    // Only visible systems count, so hiding the first one hands the choice of blending to the next
    // in z order.
    first = false;
    system->appendQuads(toWorld.concat(system->nodeToParentTransform()), vertices_, indices_);
  }
  if (indices_.empty() || !texture_) return;
  backend.drawTriangles(texture_->getHandle(), vertices_.data(), static_cast<int>(vertices_.size()),
                        indices_.data(), static_cast<int>(indices_.size()), blend);
}

}  // namespace engine
