#pragma once

#include "Classes/field/RewardGoods.h"

// The reward of a group of five: a tap sends a bolt along the ball's upright axis across the
// whole field, crushing everything destructible on it.
class LightningBall : public RewardGoods {
 public:
  static LightningBall* createWithWorld(b2World* world, const engine::Vec2& position);
  virtual bool initWithWorld(b2World* world, const engine::Vec2& position);
  bool isClickCrush() override { return !crushed; }
  int crush(float delay) override;
  void runEffect(float delay) override;
  BallList getAssociateBall() override;

  const engine::Vec2& getEffectCentre() const { return effectCentre; }
  float getEffectLength() const { return effectLength; }

 protected:
  LightningBall() = default;
  using RewardGoods::initWithWorld;

  engine::Vec2 effectCentre;
  float effectLength = 0;
};
