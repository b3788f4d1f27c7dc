#include "Classes/flow/SceneFlow.h"

#include "Classes/field/FieldSeams.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/NativeEntryPoints.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/shell/AppDelegate.h"

void SceneFlow::install() {
  // Start from clean hooks, so a second install (a test, a restart) never keeps a stale one.
  gameSceneSeams() = GameSceneSeams{};
  fieldSeams() = FieldSeams{};
  // The host's way back in, and the analytics session the application starts and pauses.
  registerNativeEntryPoints();
  AppDelegate::Hooks& app = AppDelegate::hooks();
  app.analyticsStartApp = MyAnalytics::startApp;
  app.analyticsPause = MyAnalytics::pause;
  app.analyticsResume = MyAnalytics::resume;
}
