/*
 * Declares the ball that fires two crossed bolts and keeps the measurements of both flashes
 * between the search for hits and the drawing.
 */
#pragma once

#include "Classes/field/RewardGoods.h"

// The reward of a group of seven or more: two bolts through the ball at right angles.
class CrossLightningBall : public RewardGoods {
 public:
  static CrossLightningBall* createWithWorld(b2World* world, const engine::Vec2& position);
  virtual bool initWithWorld(b2World* world, const engine::Vec2& position);
  // Turns false once the ball is crushed, so a later click is not accepted as another crush.
  bool isClickCrush() override { return !crushed; }
  int crush(float delay) override;
  void runEffect(float delay) override;
  BallList getAssociateBall() override;

  const engine::Vec2& getFirstEffectCentre() const { return firstEffectCentre; }
  float getFirstEffectLength() const { return firstEffectLength; }
  const engine::Vec2& getSecondEffectCentre() const { return secondEffectCentre; }
  float getSecondEffectLength() const { return secondEffectLength; }

 protected:
  CrossLightningBall() = default;
  using RewardGoods::initWithWorld;

  // Written by getAssociateBall and read by runEffect; both lengths are zero until a search has
  // run.
  engine::Vec2 firstEffectCentre;
  engine::Vec2 secondEffectCentre;
  float firstEffectLength = 0;
  float secondEffectLength = 0;
};
