#pragma once

#include <box2d/box2d.h>

#include <functional>

class FieldWorld;

// The physics of one link of a drawn chain: a motionless kinematic link body and two revolute
// joints (earlier ball to link body, link body to later ball) that hold the chain still.
class ChainLink {
 public:
  using FixtureAdder = std::function<void(b2Body*)>;

  // The link body starts at the earlier ball's body position; addFixtures gives it its shape.
  static ChainLink create(b2World& world, b2Body* earlier, b2Body* later, const FixtureAdder& addFixtures);

  // Destroys both joints and the link body (whatever is still alive).
  void destroy(FieldWorld& world);
  // A joint destroyed together with a ball's body is forgotten here.
  void forgetJoint(b2Joint* joint);

  b2Body* linkBody() const { return linkBody_; }
  b2Joint* first() const { return first_; }
  b2Joint* second() const { return second_; }

 private:
  b2Body* linkBody_ = nullptr;
  b2Joint* first_ = nullptr;
  b2Joint* second_ = nullptr;
};
