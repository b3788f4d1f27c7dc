#pragma once

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "Classes/shell/GameConstants.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

class Ball;
class BallsContainer;

// Balls collected for a crush stay alive until the list goes, even if a crush removes them.
using BallRef = engine::RefPtr<Ball>;
using BallList = std::vector<BallRef>;

// Everything that moves in the play field: a sprite whose place and rotation follow one body of
// the field's world. The world owns the body; the field's node tree owns the sprite; the two end
// together in destroyBall, which runs once however often it is started.
class Ball : public engine::Sprite {
 public:
  static Ball* createWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                               const std::string& shapeName);
  ~Ball() override;

  virtual bool initWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                             const std::string& shapeName);
  // The link rule between this ball and another in a link mode (the armed prop id).
  virtual bool isChains(Ball* other, int mode);
  virtual bool isEableLink();
  // Whether a single tap sets this ball off.
  virtual bool isClickCrush();
  // Starts the destruction (or takes one layer off) and returns the points it earns, including
  // the balls this crush takes along. The delay holds back the visual effect only.
  virtual int crush(float delay);
  // The score pop-up.
  virtual void runEffect(float delay);
  virtual void tipsBallEffect();
  virtual int getBallType() { return ballType; }
  virtual void setBallType(int type) { ballType = type; }
  virtual int getBallcolorType() { return ballcolorType; }
  virtual void setBallcolorType(int colour) { ballcolorType = colour; }
  virtual int getBallScore() { return ballScore; }
  virtual void setBallScore(int score) { ballScore = score; }
  // Balls this one takes along when it is crushed.
  virtual BallList getAssociateBall();

  b2Body* createBodyForWorld(b2World* world, const b2Vec2& position, const std::string& shapeName,
                             b2BodyType type);
  b2Body* getBody() const { return body; }
  b2World* getWorld() const { return world; }
  bool isCrushed() const { return crushed; }
  void setCrushed(bool c) { crushed = c; }
  // True once destroyBall ran: the ball has no body and must not be used again.
  bool isRemoved() const { return removed_; }

  // Removes the ball for good; later calls do nothing.
  void destroyBall();
  // For a ball the field could not place: hands over its body (no longer naming the ball) for
  // the field to destroy, and marks the ball removed. Null when it had none.
  b2Body* releaseBody();
  void setCheckBallEffect(bool on);
  // New look and colour with a pulse; the body stays.
  void initWithName(const std::string& frameName, int colour);

  // The field layer: the grandparent of batch-node balls, else the parent. Null off the field.
  BallsContainer* getContainer() const;
  // The ball of a body, or null (walls, floor, link bodies, removed balls).
  static Ball* fromBody(b2Body* body);
  // The node as a ball, or null when it is none (a wall, say). Cheaper than dynamic_cast, which
  // compares class names as strings; the physics walk asks it of every body every frame.
  static Ball* fromNode(engine::Node* node);

 protected:
  Ball() = default;
  // Adds a picture centred on the ball.
  engine::Sprite* addCentred(const std::string& frameName, int z, int tag);

  int ballType = 0;
  int ballcolorType = kColorNone;
  int ballScore = 0;
  b2Body* body = nullptr;
  b2World* world = nullptr;
  bool crushed = false;

 private:
  bool removed_ = false;
};
