#pragma once

#include "tools/baker/common/Paint.h"

#include <cairo.h>

namespace baker {

// One pose of the game's friendly dragon; the animations are sequences of poses.
struct DragonPose {
  enum class Eyes { Open, Closed, Sad, Happy };
  double bodyY = 0;     // bounce, points down
  double squash = 1;    // vertical scale of the body
  double headTilt = 0;  // radians, positive turns the snout down
  double headDrop = 0;  // points down
  double mouth = 0;     // 0 closed .. 1 wide open
  Eyes eyes = Eyes::Open;
  double tears = 0;      // 0 none .. 1 streaming
  double tearPhase = 0;  // moves the drops between frames
  double armsUp = 0;     // 0 down .. 1 raised high
  double armsReach = 0;  // 0 stubby arms .. 1 stretched high from the upper body, paws open (cheering)
  double wing = 0;       // radians, flap
  double tail = 0;       // tail swing, points
  double breath = 0;     // 0 none .. 1 long flame from the mouth
  bool cheer = false;    // stars around the dragon
  int cheerPhase = 0;
};

// Draws the dragon facing right, its body centre at (cx, cy), about 190 points tall at scale 1.
class DragonPainter {
 public:
  DragonPainter(Rgb skin, Rgb belly) : skin_(skin), belly_(belly) {}
  void draw(cairo_t* cr, double cx, double cy, double scale, const DragonPose& pose) const;

 private:
  Rgb skin_, belly_;
};

}  // namespace baker
