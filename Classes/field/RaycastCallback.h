#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "Classes/field/Ball.h"
#include "engine/base/Geometry.h"

// Collects what a lightning bolt crosses: every destructible ball still standing (once per
// fixture) and the points where it crosses the level's walls. The ray goes on through every
// fixture. Nothing in the world is changed here: the bolt's crush runs after the query.
class RaycastCallback : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

  BallList balls;
  std::vector<engine::Vec2> wallPoints;  // field points
};
