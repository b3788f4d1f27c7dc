#include "Classes/flow/SceneFlow.h"

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/GameOverDialog.h"
#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/dialogs/OutOfChainsDialog.h"
#include "Classes/dialogs/PassLevelDialog.h"
#include "Classes/dialogs/UsePropDialog.h"
#include "Classes/field/FieldSeams.h"
#include "Classes/guide/GuideLayer.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/map/RateAppDialog.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/NativeEntryPoints.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/title/SettingLayer.h"
#include "Classes/title/StartSceneLayer.h"
#include "Classes/title/TitleSeams.h"

namespace {

// A dialog class's "is showing" test and closer, as the lower folders see them.
template <typename Dialog>
DialogSeam seamOf() {
  return DialogSeam{[] { return Dialog::sIsShowing; }, [] { Dialog::hide(); }};
}

// The title screen opens every run; the settings panel serves the game scene; the title's rate
// button opens the map's rate dialog.
void installTitle() {
  AppDelegate::hooks().createFirstScene = [] { return StartSceneLayer::createScene(); };
  GameSceneSeams& game = gameSceneSeams();
  game.setting = seamOf<SettingLayer>();
  game.showSetting = [](engine::Node* parent, int z, OnMenuCheckedListener* listener) {
    SettingLayer::show(parent, z, listener);
  };
  TitleSeams& title = titleSeams();
  title.rateDialog = seamOf<RateAppDialog>();
  title.showRateDialog = [](engine::Node* parent, int z) { RateAppDialog::show(parent, z); };
}

void installDialogs(GameSceneSeams& s) {
  s.passLevel = seamOf<PassLevelDialog>();
  s.gameOver = seamOf<GameOverDialog>();
  s.outOfChains = seamOf<OutOfChainsDialog>();
  s.buy = seamOf<BuyDialog>();
  s.levelDetail = seamOf<LevelDetailDialog>();
  s.showPassLevel = [](engine::Node* parent, int z) { PassLevelDialog::show(parent, z); };
  s.showGameOver = [](engine::Node* parent, int z, bool quit) { GameOverDialog::show(parent, z, quit); };
  s.showOutOfChains = [](engine::Node* parent, int z) { OutOfChainsDialog::show(parent, z); };
  s.showBuy = [](engine::Node* parent, int z, int type) { BuyDialog::show(parent, z, type); };
  s.showUseProp = [](engine::Node* parent, int z, int type, OnUseDialogListener* listener) {
    UsePropDialog::show(parent, z, type, listener);
  };
  fieldSeams().useProp = seamOf<UsePropDialog>();
}

}  // namespace

void SceneFlow::uninstall() {
  gameSceneSeams() = GameSceneSeams{};
  fieldSeams() = FieldSeams{};
  titleSeams() = TitleSeams{};
  AppDelegate::hooks() = AppDelegate::Hooks{};
}

void SceneFlow::install() {
  // Start from clean hooks, so a second install (a test, a restart) never keeps a stale one.
  uninstall();
  installTitle();
  gameSceneSeams().createMapScene = [] { return MapSceneLayer::createScene(); };
  installDialogs(gameSceneSeams());
  // The host's way back in, and the analytics session the application starts and pauses.
  registerNativeEntryPoints();
  AppDelegate::Hooks& app = AppDelegate::hooks();
  app.analyticsStartApp = MyAnalytics::startApp;
  app.analyticsPause = MyAnalytics::pause;
  app.analyticsResume = MyAnalytics::resume;
  installGuide();
}

// The help: over the game scene (first play, the settings panel's help), the title and the
// map (their help buttons, with no listener).
void SceneFlow::installGuide() {
  const DialogSeam guide{[] { return GuideLayer::sIsShowing; }, [] { GuideLayer::hide(); }};
  GameSceneSeams& game = gameSceneSeams();
  game.guide = guide;
  game.showGuide = [](engine::Node* parent, int z, GuideMenuListener* listener) {
    GuideLayer::show(parent, z, listener);
  };
}
