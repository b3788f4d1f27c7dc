/*
 * Declares a ball built from a picture and a named shape, whose crush spreads to its associates.
 */
#pragma once

#include "Classes/field/BaseBall.h"

// An ordinary colour ball: 50 points, one hit.
class NormalBall : public BaseBall {
 public:
  // Returns null for a null world, an empty shape name or a failed init.
  static NormalBall* createWithWorld(b2World* world, const engine::Vec2& position,
                                     const std::string& frameName, const std::string& shapeName);
  bool initWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                     const std::string& shapeName) override;
  int crush(float delay) override;

 protected:
  NormalBall() = default;
};
