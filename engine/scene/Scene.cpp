/*
 * Creates a root node whose size is taken once, at init, from the Director's win size.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() {
  Scene* scene = new Scene();
  if (scene->init()) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

bool Scene::init() {
  if (!Node::init()) return false;
  // Position keeps meaning the bottom-left corner, while scaling and rotation pivot on the centre.
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
