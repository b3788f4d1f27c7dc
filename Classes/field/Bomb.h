#pragma once

#include "Classes/field/RewardGoods.h"

// The reward of a group of four: a burning ball of the group's colour that links like one and
// blows up everything within 73 points (rocks within 78) when crushed.
class Bomb : public RewardGoods {
 public:
  static Bomb* createWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                               const std::string& shapeName);
  bool initWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                     const std::string& shapeName) override;
  int crush(float delay) override;
  void runEffect(float delay) override;
  BallList getAssociateBall() override;

  // Whether a ball of this type at this distance is within the blast.
  static bool reaches(int type, float distance);

 protected:
  Bomb() = default;
};
