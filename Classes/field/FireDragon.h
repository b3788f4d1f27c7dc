#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

// The show of the fire dragon's attack on a point of the field: the dragon breathing beside the
// point, a fireball arcing onto it, the blast where it lands. It crushes nothing itself; the
// landing callback does, so the field keeps its rules in one place.
class FireDragon {
 public:
  // Balls whose centre is at most this far from the landing point are crushed.
  static constexpr float kCrushRadius = 146.0f;
  // From the tap to the fireball's landing: 0.75 s wait and a 1.5 s flight.
  static constexpr float kWaitSeconds = 0.75f;
  static constexpr float kFlightSeconds = 1.5f;
  static constexpr int kZDragon = 1000;
  static constexpr const char* kDragonFrame = "spitfire_1.png";

  struct Placement {
    engine::Vec2 dragon;
    engine::Vec2 fireball;
    bool mirrored = false;  // the dragon faces left, from the right of the point
  };

  // Where the dragon and the fireball start for a strike on `target` (field points): the dragon
  // keeps to the side of the field away from the edge the point is near.
  static Placement place(const engine::Vec2& target);

  // Adds the dragon, the fireball and the blast to `field` and runs them; `landed(fireball,
  // target)` runs once, when the fireball lands. Missing pictures leave the timing intact, so
  // the strike always ends.
  static void attack(engine::Node* field, const engine::Vec2& target,
                     std::function<void(engine::Node*, const engine::Vec2&)> landed);
  // The same from a placement of the caller's (a demonstration with its own room).
  static void attack(engine::Node* field, const engine::Vec2& target, const Placement& from,
                     std::function<void(engine::Node*, const engine::Vec2&)> landed);
};
