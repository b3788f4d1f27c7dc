#pragma once

#include <box2d/box2d.h>

#include "Classes/field/RaycastCallback.h"
#include "Classes/field/rules/BoltGeometry.h"

// Casting one bolt through the world and drawing its picture: shared by both lightning balls.
class LightningBolt {
 public:
  // Casts the segment (field points) and appends to the callback's lists.
  static void cast(b2World* world, const BoltGeometry::Segment& segment, RaycastCallback& callback);
  // Positions of the callback's balls from index `from` on.
  static std::vector<engine::Vec2> ballPoints(const RaycastCallback& callback, std::size_t from);
  // The bolt picture: stretched to the length, at the centre, turned; shows after the delay.
  static void show(engine::Node* parent, const engine::Vec2& centre, float length, float rotation,
                   float delay);
};
