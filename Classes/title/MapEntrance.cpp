#include "Classes/title/MapEntrance.h"

#include "Classes/play/GameScene.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/MyCCUserDefault.h"

namespace MapEntrance {

engine::Scene* createMapScene() {
  // A map that was refused (null) leaves the screen that asked; only without a map at all does
  // the current level start instead.
  if (gameSceneSeams().createMapScene) return gameSceneSeams().createMapScene();
  PlayResources::ensureLoaded();
  if (MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel) < 1) {
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 1);
  }
  return GameScene::scene();
}

}  // namespace MapEntrance
