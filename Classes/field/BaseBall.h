#pragma once

#include "Classes/field/Ball.h"

// The colour-ball family: balls that take a number of hits, shrink away when the last one
// lands, and take the dragon eggs and netted balls beside them along.
class BaseBall : public Ball {
 public:
  // Eggs and still-netted balls within 73 points (not on kinematic bodies, not this ball).
  BallList getAssociateBall() override;
  // Shows the pop-up and removes the ball: the end of the shrink.
  virtual void effectCallBack(engine::Node* node);
  // Waits, shrinks to nothing in 0.1 s, then effectCallBack.
  virtual void baseBallDestroyAndEffect(float delay);
  virtual int getCrushCount() { return crushCount; }
  virtual void setCrushCount(int count) { crushCount = count; }

 protected:
  BaseBall() = default;
  // Crushes every associated ball that still cannot link, adding what each earns.
  static int crushAssociates(const BallList& balls, float delay);

  int crushCount = 0;
};
