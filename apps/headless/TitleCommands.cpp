/*
 * Opens the title screen, sets or reads the game's date, and reports the switches of the title and
 * the settings panel. The title is looked up afresh in the running scene each time, so no pointer
 * to it is kept between commands. launchCommand uses the same dumpTitle that a full dump does.
 */
#include "apps/headless/TitleCommands.h"

#include "Classes/shell/AudioManager.h"
#include "Classes/title/SettingLayer.h"
#include "Classes/title/StartSceneLayer.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/GameClock.h"
#include "apps/headless/SceneSwitch.h"
#include "apps/headless/StateDump.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Today.h"

namespace headless {

namespace {

// Looks at the scene's direct children only, and gives null when no scene runs.
StartSceneLayer* runningTitle() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* title = dynamic_cast<StartSceneLayer*>(child)) return title;
  }
  return nullptr;
}

// The on/off flags come from AudioManager and the pictures from the screen asking, so a script can
// compare what is set with what is drawn.
Json switches(const std::string& musicPicture, const std::string& soundsPicture) {
  return {{"music", AudioManager::isBgMusicOn()},
          {"sounds", AudioManager::isEffectOn()},
          {"musicPicture", musicPicture},
          {"soundsPicture", soundsPicture}};
}

}  // namespace

Json launchCommand(const Command& c, GameClock& clock) {
  c.expectArgs(0, 0, "launch");
  engine::Director* director = engine::Director::getInstance();
  showScene(StartSceneLayer::createScene(), "the title screen");
  clock.frames(1);
  // Has to follow the frame, which is what enters the new scene.
  if (!runningTitle()) throw CommandError("the title screen could not open (see the log)");
  Json answer = okAnswer();
  answer["scene"] = sceneName(director->getRunningScene());
  answer["title"] = dumpTitle();
  answer["frame"] = clock.elapsedFrames();
  return answer;
}

Json dateCommand(const Command& c) {
  c.expectArgs(0, 1, "date [YYYYMMDD]");
  // The count is tested first, so arg(0) is read only when a date was given; a bare "date" changes
  // nothing.
  if (c.argCount() == 1 && !engine::Today::set(c.arg(0))) {
    throw CommandError("usage: date YYYYMMDD (a real day, eight digits)");
  }
  Json answer = okAnswer();
  answer["date"] = engine::Today::text();
  return answer;
}

Json dumpTitle() {
  StartSceneLayer* title = runningTitle();
  if (!title) return Json();
  Json out = switches(title->getMusicPicture(), title->getSoundsPicture());
  out["playStarted"] = title->isPlayStarted();
  out["dailyAward"] = title->paidDailyAward();
  return out;
}

Json dumpSetting() {
  // The instance is used only while the showing flag is set, and a null instance also gives null.
  SettingLayer* panel = SettingLayer::sIsShowing ? SettingLayer::sInstance : nullptr;
  if (!panel) return Json();
  return switches(panel->getMusicPicture(), panel->getSoundsPicture());
}

}  // namespace headless
