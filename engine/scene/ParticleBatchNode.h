#pragma once

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Draws all its ParticleSystem children in one call with its own texture. Children that are
// not particle systems are not drawn; the children keep updating themselves.
class ParticleBatchNode : public Node {
 public:
  // `capacity` is the expected number of particles in all; it only sizes the buffers.
  static ParticleBatchNode* create(const std::string& textureFile, unsigned capacity = 500);
  static ParticleBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 500);
  ~ParticleBatchNode() override;
  bool initWithTexture(Texture2D* texture, unsigned capacity);

  void visit(Backend& backend, const AffineTransform& parentToWorld) override;
  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  // Fixes the blending; by default the batch takes its first child's.
  void setBlendMode(BlendMode mode) {
    blend_ = mode;
    blendSet_ = true;
  }
  BlendMode getBlendMode() const { return blend_; }

 protected:
  ParticleBatchNode() = default;

 private:
  Texture2D* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Additive;
  bool blendSet_ = false;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
