#pragma once

#include "Classes/field/BaseBall.h"

// Balls that are not plain colour balls: the dragon egg (300, broken by a crushed neighbour), the
// netted ball (301, loses its net on the first hit) and the rock (302, only effects break it).
class ExpandBall : public BaseBall {
 public:
  static ExpandBall* createWithWorld(b2World* world, const engine::Vec2& position,
                                     const std::string& frameName, const std::string& shapeName, int type);
  virtual bool initWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                             const std::string& shapeName, int type);
  // Only a netted ball whose net is gone links.
  bool isEableLink() override;
  int crush(float delay) override;

 protected:
  ExpandBall() = default;
  using BaseBall::initWithWorld;
};
