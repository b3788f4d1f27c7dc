#pragma once

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Draws its Sprite children, and their Sprite children, in one drawTriangles call on its texture.
// Direct children must be Sprites on that texture: others are refused with a log line. Deeper
// down, a sprite on another texture or with another blend mode, or a node that is no Sprite, is
// still drawn in its place, at the cost of splitting the call.
class SpriteBatchNode : public Node {
 public:
  // `capacity` is the expected number of sprites; it only sizes the buffers.
  static SpriteBatchNode* create(const std::string& filename, unsigned capacity = 29);
  static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 29);
  ~SpriteBatchNode() override;
  bool initWithFile(const std::string& filename, unsigned capacity);
  bool initWithTexture(Texture2D* texture, unsigned capacity);

  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);

  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;
  void visit(Backend& backend, const AffineTransform& parentToWorld) override;

 protected:
  SpriteBatchNode() = default;

 private:
  void collect(Backend& backend, Node* node, const AffineTransform& parentToWorld);
  void flush(Backend& backend);

  Texture2D* texture_ = nullptr;  // retained
  // The run being gathered: one texture and one blend mode.
  TextureHandle runTexture_ = 0;
  BlendMode runBlend_ = BlendMode::Normal;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
