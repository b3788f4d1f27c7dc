/*
 * Chooses the scene that follows the title: the map from the seam if it yields one, otherwise the
 * game scene at the stored level.
 */
#include "Classes/title/MapEntrance.h"

#include "Classes/play/GameScene.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/MyCCUserDefault.h"

namespace MapEntrance {

engine::Scene* createMapScene() {
  if (gameSceneSeams().createMapScene) {
    // A seam that returns null falls through to the level, just as an unset one does.
    if (engine::Scene* map = gameSceneSeams().createMapScene()) return map;
  }
  PlayResources::ensureLoaded();
  // Done before the game scene is made: a stored 0 becomes 1, while 7 is kept.
  if (MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel) < 1) {
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 1);
  }
  return GameScene::scene();
}

}  // namespace MapEntrance
