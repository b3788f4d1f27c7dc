/*
 * Installs a first-scene hook that loads the play resources and saves the level as current before
 * it builds that level's scene.
 */
#include "apps/common/FirstLevel.h"

#include "Classes/play/GameScene.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"

void openLevelFirst(int level) {
  AppDelegate::hooks().createFirstScene = [level]() -> engine::Scene* {
    PlayResources::ensureLoaded();
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, level);
    return GameScene::scene(level);
  };
}
