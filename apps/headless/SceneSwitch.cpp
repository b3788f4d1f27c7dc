/*
 * Gives the Director its first scene or replaces the running one, and turns a null scene into a
 * CommandError.
 */
#include "apps/headless/SceneSwitch.h"

#include "Classes/panel/ScreenCheck.h"
#include "apps/headless/CommandError.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace headless {

void showScene(engine::Scene* scene, const std::string& what) {
  engine::Director* director = engine::Director::getInstance();
  if (!scene) {
    // Must come before the throw, or the Director would be left with no scene at all.
    if (!director->getRunningScene()) director->runWithScene(engine::Scene::create());
    throw CommandError(what + " does not open: " + ScreenCheck::lastRefusedFile() + " is missing or damaged");
  }
  if (director->getRunningScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
}

}  // namespace headless
