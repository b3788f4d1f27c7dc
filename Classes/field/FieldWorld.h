#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <vector>

// The field's physics world and the one rule about changing it: no body or joint is destroyed
// while Box2D is inside a step or while the field walks the body list; such removals wait in a
// queue and run as soon as the world is safe again.
class FieldWorld : private b2DestructionListener {
 public:
  FieldWorld();
  ~FieldWorld() override;
  FieldWorld(const FieldWorld&) = delete;
  FieldWorld& operator=(const FieldWorld&) = delete;

  b2World* get() { return &world_; }

  // One step with 10 velocity and 10 position iterations, then the queued removals.
  void step(float dt);

  bool isDeferring() const { return world_.IsLocked() || walkDepth_ > 0; }
  void destroyBodyWhenSafe(b2Body* body);
  void destroyJointWhenSafe(b2Joint* joint);
  // Runs the queued removals if the world allows it now.
  void flush();

  // Told about every joint that goes with a destroyed body, so holders can forget it.
  void setJointGoodbye(std::function<void(b2Joint*)> goodbye) { jointGoodbye_ = std::move(goodbye); }

  // Keeps removals queued while the body list is being walked.
  class WalkGuard {
   public:
    explicit WalkGuard(FieldWorld& w) : w_(w) { ++w_.walkDepth_; }
    ~WalkGuard() {
      if (--w_.walkDepth_ == 0) w_.flush();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

   private:
    FieldWorld& w_;
  };

 private:
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  b2World world_;
  int walkDepth_ = 0;
  std::vector<b2Body*> pendingBodies_;
  std::vector<b2Joint*> pendingJoints_;
  std::function<void(b2Joint*)> jointGoodbye_;
};
