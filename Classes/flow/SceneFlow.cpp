#include "Classes/flow/SceneFlow.h"

#include "Classes/field/FieldSeams.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/map/MapScreens.h"
#include "Classes/map/RateAppDialog.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/NativeEntryPoints.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/title/SettingLayer.h"
#include "Classes/title/StartSceneLayer.h"
#include "Classes/title/TitleSeams.h"
#include "engine/services/Today.h"

namespace {

// The title screen opens every run; the settings panel serves the game scene and the map; the
// title's rate button opens the map's rate dialog; the map reads the driver's "today".
void installTitle() {
  AppDelegate::hooks().createFirstScene = [] { return StartSceneLayer::createScene(); };
  const DialogSeam setting{[] { return SettingLayer::sIsShowing; }, [] { SettingLayer::hide(); }};
  const auto showSetting = [](engine::Node* parent, int z, OnMenuCheckedListener* listener) {
    SettingLayer::show(parent, z, listener);
  };
  GameSceneSeams& game = gameSceneSeams();
  game.setting = setting;
  game.showSetting = showSetting;
  MapScreens& map = mapScreens();
  map.setting = setting;
  map.showSetting = showSetting;
  map.createStartScene = [] { return StartSceneLayer::createScene(); };
  map.today = [] { return engine::Today::text(); };
  TitleSeams& title = titleSeams();
  title.rateDialog = {[] { return RateAppDialog::sIsShowing; }, [] { RateAppDialog::hide(); }};
  title.showRateDialog = [](engine::Node* parent, int z) { RateAppDialog::show(parent, z); };
}

}  // namespace

void SceneFlow::install() {
  // Start from clean hooks, so a second install (a test, a restart) never keeps a stale one.
  gameSceneSeams() = GameSceneSeams{};
  fieldSeams() = FieldSeams{};
  titleSeams() = TitleSeams{};
  mapScreens() = MapScreens{};
  installTitle();
  gameSceneSeams().createMapScene = [] { return MapSceneLayer::createScene(); };
  // The host's way back in, and the analytics session the application starts and pauses.
  registerNativeEntryPoints();
  AppDelegate::Hooks& app = AppDelegate::hooks();
  app.analyticsStartApp = MyAnalytics::startApp;
  app.analyticsPause = MyAnalytics::pause;
  app.analyticsResume = MyAnalytics::resume;
}
