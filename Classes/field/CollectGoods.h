#pragma once

#include <string>

#include "Classes/field/Ball.h"

// A goods item (mascot 500, gem 501, plant 502) riding in a crystal ball dropped from above; it is
// collected, for 1000 points, when it reaches the floor under the container.
class CollectGoods : public Ball {
 public:
  // imageFile is the goods picture ("image/<sign>_goods_gem.png"), centred in the crystal.
  static CollectGoods* createWithWorld(b2World* world, const engine::Vec2& position,
                                       const std::string& imageFile);
  virtual bool initWithWorld(b2World* world, const engine::Vec2& position, const std::string& imageFile);
  // Pop-up and removal at once; the item's points. A removed item earns nothing again.
  int crush(float delay) override;

  static constexpr int kScore = 1000;
  // The goods picture's name for a goods type, from the level's star sign.
  static std::string goodsName(const std::string& horoscope, int type);

 protected:
  CollectGoods() = default;
  using Ball::initWithWorld;
};
