#include "Classes/flow/SceneFlow.h"

#include "Classes/field/FieldSeams.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/map/MapScreens.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/title/SettingLayer.h"
#include "Classes/title/StartSceneLayer.h"
#include "Classes/title/TitleSeams.h"

namespace {

// The title screen opens every run; the settings panel serves the game scene.
void installTitle() {
  AppDelegate::hooks().createFirstScene = [] { return StartSceneLayer::createScene(); };
  GameSceneSeams& game = gameSceneSeams();
  game.setting = {[] { return SettingLayer::sIsShowing; }, [] { SettingLayer::hide(); }};
  game.showSetting = [](engine::Node* parent, int z, OnMenuCheckedListener* listener) {
    SettingLayer::show(parent, z, listener);
  };
}

}  // namespace

void SceneFlow::install() {
  // Start from clean hooks, so a second install (a test, a restart) never keeps a stale one.
  gameSceneSeams() = GameSceneSeams{};
  fieldSeams() = FieldSeams{};
  titleSeams() = TitleSeams{};
  installTitle();
  mapScreens() = MapScreens{};
  gameSceneSeams().createMapScene = [] { return MapSceneLayer::createScene(); };
}
