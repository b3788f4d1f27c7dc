#pragma once

#include "Classes/field/BaseBall.h"

// A frozen colour ball: one or two ice layers (200 nailed, 201 two layers nailed, 202 two layers
// loose); each hit takes a layer off and earns its points.
class IceBall : public BaseBall {
 public:
  static IceBall* createWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                                  const std::string& shapeName, int type);
  virtual bool initWithWorld(b2World* world, const engine::Vec2& position, const std::string& frameName,
                             const std::string& shapeName, int type);
  int crush(float delay) override;

 protected:
  IceBall() = default;
  using BaseBall::initWithWorld;
};
