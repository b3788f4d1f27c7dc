/*
 * Builds and takes down the stiff connection between two neighbouring balls of a chain: one
 * kinematic body with a joint to each ball. The handles are filled by create and cleared by
 * destroy, or singly by forgetJoint.
 */
#include "Classes/field/ChainLink.h"

#include "Classes/field/FieldWorld.h"

namespace {
b2Joint* pin(b2World& world, b2Body* a, b2Body* b, const b2Vec2& anchor) {
  b2RevoluteJointDef jd;
  jd.Initialize(a, b, anchor);
  // Equal limits of zero hold the two bodies at the relative angle they have when the joint is
  // made.
  jd.enableLimit = true;
  jd.lowerAngle = 0.0f;
  jd.upperAngle = 0.0f;
  jd.enableMotor = true;
  jd.motorSpeed = 0.0f;
  jd.maxMotorTorque = 700.0f;
  jd.collideConnected = false;
  return world.CreateJoint(&jd);
}
}  // namespace

ChainLink ChainLink::create(b2World& world, b2Body* earlier, b2Body* later, const FixtureAdder& addFixtures) {
  ChainLink link;
  if (!earlier || !later) return link;
  b2BodyDef bd;
  bd.type = b2_kinematicBody;
  bd.position = earlier->GetPosition();
  bd.angle = 0.0f;
  bd.allowSleep = true;
  bd.awake = true;
  bd.fixedRotation = false;
  bd.bullet = false;
  bd.enabled = true;
  bd.gravityScale = 1.0f;
  link.linkBody_ = world.CreateBody(&bd);
  if (addFixtures) addFixtures(link.linkBody_);
  link.first_ = pin(world, earlier, link.linkBody_, earlier->GetWorldCenter());
  link.second_ = pin(world, link.linkBody_, later, later->GetWorldCenter());
  return link;
}

void ChainLink::destroy(FieldWorld& world) {
  // Joints go before the body, because Box2D destroys a body's joints with it and these handles
  // would then dangle.
  world.destroyJointWhenSafe(second_);
  world.destroyJointWhenSafe(first_);
  world.destroyBodyWhenSafe(linkBody_);
  first_ = second_ = nullptr;
  linkBody_ = nullptr;
}

void ChainLink::forgetJoint(b2Joint* joint) {
  if (first_ == joint) first_ = nullptr;
  if (second_ == joint) second_ = nullptr;
}
