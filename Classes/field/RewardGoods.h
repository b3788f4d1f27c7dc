#pragma once

#include "Classes/field/Ball.h"

// The base of the reward balls (bomb, lightning, cross lightning, meteor): they earn nothing
// themselves and destroy what they hit when crushed; a black hole may swallow them instead.
class RewardGoods : public Ball {
 public:
  // Swallowed: marked crushed at once, removed after the delay, no effect and no points.
  void suckedRewardGoods(float delay);
  void suckedRewardGoodsCallBack(engine::Node* node);

 protected:
  RewardGoods() = default;
  // The crush all reward balls share: effect, removal, then every ball hit, whose crush waits
  // hitDelay (the meteor lets its stones land first).
  int crushAndHit(float delay, float hitDelay);
  // The animated picture on top of the ball.
  void addOverlay(const std::string& frameName, int animationId);
};
