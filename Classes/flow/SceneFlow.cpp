#include "Classes/flow/SceneFlow.h"

#include "Classes/field/FieldSeams.h"
#include "Classes/guide/GuideLayer.h"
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

// The help over the game scene (first play, and the settings panel's help button).
void installGuide(GameSceneSeams& s) {
  s.showGuide = [](engine::Node* parent, int z, GuideMenuListener* listener) {
    GuideLayer::show(parent, z, listener);
  };
  s.guide.isShowing = [] { return GuideLayer::sIsShowing; };
  s.guide.hide = [] { GuideLayer::hide(); };
}

}  // namespace

void SceneFlow::install() {
  // Start from clean hooks, so a second install (a test, a restart) never keeps a stale one.
  gameSceneSeams() = GameSceneSeams{};
  fieldSeams() = FieldSeams{};
  titleSeams() = TitleSeams{};
  installTitle();
  installGuide(gameSceneSeams());
}
