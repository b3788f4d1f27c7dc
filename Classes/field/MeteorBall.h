#pragma once

#include "Classes/field/RewardGoods.h"

// The reward of a group of six: up to ten meteors fall on balls around it.
class MeteorBall : public RewardGoods {
 public:
  static MeteorBall* createWithWorld(b2World* world, const engine::Vec2& position);
  virtual bool initWithWorld(b2World* world, const engine::Vec2& position);
  bool isClickCrush() override { return !crushed; }
  // Targets are crushed 0.6 s after the delay, when the meteors land.
  int crush(float delay) override;
  void runEffect(float delay) override;
  BallList getAssociateBall() override;

  const BallList& getTargets() const { return targets; }

 protected:
  MeteorBall() = default;
  using RewardGoods::initWithWorld;

  BallList targets;
};
