#pragma once

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A gravity-mode particle emitter read from a particle plist (keys in docs/engine-api.md). It
// emits maxParticles / particleLifespan particles a second while active; with a finite duration
// it stops emitting when the time is up and, with auto-remove on, leaves its parent once the
// last particle has died. A system that is hidden when made starts emitting when first shown.
// Every random draw goes through engine::Random, so a seeded run
// repeats exactly. Drawn as one textured quad per particle in a single call (or by the
// ParticleBatchNode that holds it).
class ParticleSystem : public Node {
 public:
  // Where live particles stay when the emitter moves: Free keeps them in the world, Relative in
  // the emitter's parent, Grouped moves them with the emitter.
  enum class PositionType { Free, Relative, Grouped };

  // Null (after one log line) when the file is missing or holds no particle settings.
  static ParticleSystem* create(const std::string& plistFile);
  ~ParticleSystem() override;
  bool initWithFile(const std::string& plistFile);
  // `textureDir` is where textureFileName is looked for first (the plist's folder).
  bool initWithDictionary(const ValueMap& dict, const std::string& textureDir);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(Backend& backend, const AffineTransform& nodeToWorld) override;

  // Starts emitting again from nothing.
  void resetSystem();
  // Stops emitting; live particles run out their lives.
  void stopSystem();
  bool isActive() const { return active_; }
  unsigned getParticleCount() const { return static_cast<unsigned>(particles_.size()); }
  // Leave the parent when stopped and the last particle has died (off by default).
  void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  // Seconds of emission; -1 emits forever.
  void setDuration(float seconds) { duration_ = seconds; }
  float getDuration() const { return duration_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float getEmissionRate() const { return emissionRate_; }
  unsigned getTotalParticles() const { return totalParticles_; }
  void setTotalParticles(unsigned total);
  void setGravity(const Vec2& gravity) { gravity_ = gravity; }
  const Vec2& getGravity() const { return gravity_; }
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode getBlendMode() const { return blend_; }

  // Appends this system's quads with its node-to-world transform (used by draw and the batch).
  void appendQuads(const AffineTransform& nodeToWorld, std::vector<Vertex>& vertices,
                   std::vector<int>& indices) const;

 protected:
  ParticleSystem() = default;

 private:
  struct Particle {
    Vec2 origin;  // the emitter in the reference space when the particle was born
    Vec2 pos;     // offset from origin
    Vec2 dir;
    float radialAccel, tangentialAccel;
    float color[4], deltaColor[4];
    float size, deltaSize;
    float rotation, deltaRotation;
    float life;
  };
  struct Range {
    float base = 0, variance = 0;
  };

  void emitParticle();
  // Where the emitter's local origin lies in the space the particles live in.
  Vec2 referenceOrigin() const;
  // Maps the particles' reference space to the world, given the node's own world transform.
  AffineTransform referenceToWorld(const AffineTransform& nodeToWorld) const;
  void finishIfDone();
  // True when this node and every ancestor are visible.
  bool isShown() const;

  std::vector<Particle> particles_;
  unsigned totalParticles_ = 0;
  float duration_ = -1;
  float elapsed_ = 0;
  float emissionRate_ = 0;
  float emitCounter_ = 0;
  bool active_ = false;
  bool started_ = false;  // emission has begun since the last reset (it waits to be shown)
  bool autoRemoveOnFinish_ = false;
  PositionType positionType_ = PositionType::Free;
  Texture2D* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Normal;

  Vec2 gravity_;
  Vec2 sourceVariance_;
  Range angle_, speed_, radialAccel_, tangentialAccel_, life_;
  Range startSize_, endSize_, startSpin_, endSpin_;
  Range startColor_[4], endColor_[4];
};

}  // namespace engine
