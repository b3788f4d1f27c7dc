/*
 * Searches the scene tree by runtime type, so callers depend on no names, tags or fixed positions.
 * The field search goes to any depth, while the game scene search looks one level down. Both read
 * the Director's running scene afresh on each call and hand out plain pointers without taking
 * ownership.
 */
#include "apps/headless/FieldLocator.h"

#include "Classes/field/BallsContainer.h"
#include "Classes/play/GameScene.h"
#include "apps/headless/CommandError.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace headless {

// A node is tested before its children, so a root that is itself the field is returned at once.
// The null test also covers having no running scene.
BallsContainer* findField(engine::Node* root) {
  if (!root) return nullptr;
  if (auto* field = dynamic_cast<BallsContainer*>(root)) return field;
  for (engine::Node* child : root->getChildren()) {
    if (BallsContainer* field = findField(child)) return field;
  }
  return nullptr;
}

BallsContainer* runningField() {
  return findField(engine::Director::getInstance()->getRunningScene());
}

BallsContainer& requireField() {
  BallsContainer* field = runningField();
  if (!field) throw CommandError("no play field (BallsContainer) in the running scene");
  return *field;
}

GameScene* runningGameScene() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  // Only direct children are tested; a layer nested deeper is not found.
  for (engine::Node* child : scene->getChildren()) {
    if (auto* game = dynamic_cast<GameScene*>(child)) return game;
  }
  return nullptr;
}

}  // namespace headless
