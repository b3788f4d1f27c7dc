/*
 * Gets a level ready for the bot, trying the full game scene first and dropping to a hand-built
 * scene only when that attempt throws CommandError. The fallback loads the play resources before
 * it creates the field, makes its scene current, lets one frame pass and only then hands the field
 * its level. A null return comes with text in `error`.
 */
#include "apps/headless/BotLevelOpener.h"

#include "Classes/field/BallsContainer.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/FieldLocator.h"
#include "apps/headless/GameClock.h"
#include "apps/headless/LevelOpener.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace headless {

namespace {

BallsContainer* openBareField(int level, GameClock& clock, std::string& error) {
  LevelBean* bean = LevelXmlParse::getLevel(level);
  if (!bean) {
    error = LevelXmlParse::missingLevelText(level);
    return nullptr;
  }
  PlayResources::ensureLoaded();
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = engine::Scene::create();
  BallsContainer* field = BallsContainer::create();
  if (!scene || !field) {
    error = "the play field could not be made (are the baked sheets there?)";
    return nullptr;
  }
  // Where the game scene puts it: centred, above the prop bar's 80 points.
  const engine::Size visible = director->getVisibleSize();
  // At a visible height of 960 the last term is zero; at 1136 it adds (1136 - 960) / 2 = 88
  // points.
  field->setPosition(visible.width / 2, 80 + field->getContentSize().height / 2 + (visible.height - 960) / 2);
  scene->addChild(field);
  if (director->getRunningScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
  clock.frames(1);  // the scene swap: the field enters the running scene
  field->setLevel(bean);
  return field;
}

}  // namespace

BallsContainer* openBotLevel(int level, GameClock& clock, std::string& path, std::string& error) {
  try {
    openLevel(level, clock, false);
    if (BallsContainer* field = runningField()) {
      path = "game-scene";
      return field;
    }
    // A game scene that opened without a field is a failure, not a cue for the fallback, and
    // `path` stays as the caller left it.
    error = "the game scene of level " + std::to_string(level) + " holds no play field";
    return nullptr;
  } catch (const CommandError&) {
    // No game scene to open yet: play on the field alone.
  }
  path = "bare-field";
  return openBareField(level, clock, error);
}

}  // namespace headless
