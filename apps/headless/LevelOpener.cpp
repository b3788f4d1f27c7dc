/*
 * Opens a level in a fixed order: check it, write the store, fill the caches, swap the scene, run
 * a frame, then look at what is really running. A step that fails throws CommandError, and the
 * store writes made before it are not undone here.
 */
#include "apps/headless/LevelOpener.h"

#include <string>

#include "Classes/field/BallsContainer.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/FieldLocator.h"
#include "apps/headless/GameClock.h"
#include "apps/headless/SceneSwitch.h"
#include "apps/headless/StateDump.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace headless {

Json openLevel(int level, GameClock& clock, bool showGuide) {
  // Checked before the first write, so an unknown level leaves the stored current level as it was.
  if (!LevelXmlParse::getLevel(level)) {
    throw CommandError(LevelXmlParse::missingLevelText(level));
  }
  if (!MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, level)) {
    throw CommandError("the store could not commit the current level");
  }
  // The scene reads the flag as it is built.
  if (!showGuide && !MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1)) {
    throw CommandError("the store could not mark the tutorial seen");
  }
  // What the loading scene would have put in the caches before the game scene.
  PlayResources::ensureLoaded();
  engine::Director* director = engine::Director::getInstance();
  // showScene throws on a null scene, so the frame below runs only when there is a scene to enter.
  showScene(GameScene::scene(level), "level " + std::to_string(level));
  clock.frames(1);
  GameScene* game = runningGameScene();
  // Tested only after the frame, because the swap takes effect in it; a game scene without a field
  // counts as a failure too.
  if (!game || !game->getField()) {
    throw CommandError("the game scene could not open level " + std::to_string(level) + " (see the log)");
  }
  Json answer = okAnswer();
  answer["level"] = level;
  answer["scene"] = sceneName(director->getRunningScene());
  answer["guide"] = game->isGuideFromFirstPlay();
  answer["frame"] = clock.elapsedFrames();
  return answer;
}

Json openLevel(int level) {
  GameClock clock;
  return openLevel(level, clock, false);
}

}  // namespace headless
