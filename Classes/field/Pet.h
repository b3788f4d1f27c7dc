#pragma once

#include <box2d/box2d.h>

#include "Classes/field/Ball.h"

// A creature lying among the balls (600 lovely, 601 evil) that now and then dashes for a second
// in a random direction and shoves the balls around.
class Pet : public Ball {
 public:
  static Pet* createWithWorld(b2World* world, const engine::Vec2& position, int type);
  virtual bool initWithWorld(b2World* world, const engine::Vec2& position, int type);

  // Called by the field on every step once play has started: while dashing, sets the body's
  // velocity to the dash velocity (dynamic bodies only).
  void movesPet();
  void updateAnimaInterval(float dt);
  void updataMoveInterval(float dt);
  void updataInterval(float dt);

  // The dash velocity in metres per second for a direction at a height (field points): mostly
  // sideways and up low in the container, down high up, and straight down-right from 600 on.
  static b2Vec2 dashVelocity(int direction, float y);

  int getDirection() const { return direction; }
  bool isMoving() const { return moving; }

  static constexpr int kScore = 100;

 protected:
  Pet() = default;
  using Ball::initWithWorld;

 private:
  void playOwnAnimation();

  int direction = -1;
  bool moving = false;
};
