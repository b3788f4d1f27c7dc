#include "Classes/field/FieldWorld.h"

#include <algorithm>

FieldWorld::FieldWorld() : world_(b2Vec2(0.0f, -10.0f)) {
  world_.SetAllowSleeping(true);
  world_.SetAutoClearForces(true);
  world_.SetDestructionListener(this);
}

FieldWorld::~FieldWorld() {
  // The world goes with all its bodies; nobody needs to hear about each joint now.
  jointGoodbye_ = nullptr;
  world_.SetDestructionListener(nullptr);
}

void FieldWorld::step(float dt) {
  world_.Step(dt, 10, 10);
  flush();
}

void FieldWorld::destroyBodyWhenSafe(b2Body* body) {
  if (!body) return;
  if (std::find(pendingBodies_.begin(), pendingBodies_.end(), body) == pendingBodies_.end()) {
    pendingBodies_.push_back(body);
  }
  flush();
}

void FieldWorld::destroyJointWhenSafe(b2Joint* joint) {
  if (!joint) return;
  if (std::find(pendingJoints_.begin(), pendingJoints_.end(), joint) == pendingJoints_.end()) {
    pendingJoints_.push_back(joint);
  }
  flush();
}

void FieldWorld::flush() {
  if (isDeferring()) return;
  // Joints first: destroying a body below takes its remaining joints with it.
  while (!pendingJoints_.empty()) {
    b2Joint* j = pendingJoints_.back();
    pendingJoints_.pop_back();
    world_.DestroyJoint(j);
  }
  while (!pendingBodies_.empty()) {
    b2Body* b = pendingBodies_.back();
    pendingBodies_.pop_back();
    world_.DestroyBody(b);
  }
}

void FieldWorld::SayGoodbye(b2Joint* joint) {
  // A joint that was queued but went with its body must not be destroyed a second time.
  pendingJoints_.erase(std::remove(pendingJoints_.begin(), pendingJoints_.end(), joint),
                       pendingJoints_.end());
  if (jointGoodbye_) jointGoodbye_(joint);
}
