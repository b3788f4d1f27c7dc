/*
 * Makes an autoreleased level; a caller that keeps it must retain it.
 */
#include "Classes/levels/LevelBean.h"

LevelBean* LevelBean::create() {
  auto* level = new LevelBean();
  level->autorelease();
  return level;
}
