/*
 * Makes autoreleased beans; a caller that keeps one must retain it.
 */
#include "Classes/levels/BallBean.h"

BallBean* BallBean::create(float x, float y, int ballType, int colorType) {
  auto* bean = new BallBean(x, y, ballType, colorType);
  bean->autorelease();
  return bean;
}
