/*
 * Puts a goods picture inside a crystal ball and pays its points when it is collected. Effect,
 * removal and score all happen within the one crush call, so the delay is not used.
 */
#include "Classes/field/CollectGoods.h"

#include "engine/scene/Sprite.h"

using namespace engine;

CollectGoods* CollectGoods::createWithWorld(b2World* world, const Vec2& position,
                                            const std::string& imageFile) {
  if (!world) return nullptr;
  CollectGoods* goods = new CollectGoods();
  if (!goods->initWithWorld(world, position, imageFile)) {
    delete goods;
    return nullptr;
  }
  goods->autorelease();
  return goods;
}

bool CollectGoods::initWithWorld(b2World* w, const Vec2& position, const std::string& imageFile) {
  if (!Ball::initWithWorld(w, position, "crystal_ball.png", "crystal_ball")) return false;
  ballScore = kScore;
  // A missing picture is named by the texture cache; the carrier still plays its part.
  if (Sprite* picture = Sprite::create(imageFile)) {
    const Size size = getContentSize();
    picture->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(picture);
  }
  return true;
}

int CollectGoods::crush(float) {
  if (isRemoved()) return 0;
  // The effect comes first, while the ball is still in its place on the field.
  runEffect(0);
  destroyBall();
  return ballScore;
}

std::string CollectGoods::goodsName(const std::string& horoscope, int type) {
  switch (type) {
    case kBallTypeGoodsGem:
      return horoscope + "_goods_gem";
    case kBallTypeGoodsPlant:
      return horoscope + "_goods_plant";
    // Any type other than gem or plant gets the mascot name. For example, "leo" gives
    // "leo_goods_gem" for the gem type and "leo_goods_mascot" for an unknown one.
    default:
      return horoscope + "_goods_mascot";
  }
}
