#pragma once

// A real game scene with the desktop host behind the bridge and the game's entry points
// registered, as the apps start them; the demo video lasts two seconds.
#include "Classes/platform/AdsVideoDialog.h"
#include "Classes/platform/NativeEntryPoints.h"
#include "engine/services/HostBridge.h"
#include "game/play/GameSceneTestKit.h"
#include "host/DemoVideoOverlay.h"
#include "host/DesktopHost.h"

namespace platformtest {

class PlatformSceneTest : public scenetest::GameSceneTest {
 protected:
  void SetUp() override {
    scenetest::GameSceneTest::SetUp();
    if (IsSkipped()) return;
    installHost();
  }
  void TearDown() override {
    host::DesktopHost::instance().uninstall();
    engine::HostBridge::unregisterNativeMethods();
    scenetest::GameSceneTest::TearDown();
  }
  void installHost(bool online = true) {
    registerNativeEntryPoints();
    host::HostSettings settings;
    settings.videoSeconds = 2;
    settings.online = online;
    host::DesktopHost::instance().install(settings);
    videoAvailable = true;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director()->tick(1.0f / 60);
  }
  // Until the field's clock runs (after its start banner); false if it never does.
  bool runUntilStarted() {
    for (int i = 0; i < 600 && !game->getField()->isStarted(); ++i) frames(1);
    return game->getField()->isStarted();
  }
  static int eggs() {
    return MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
  }
  static int props(int type) { return MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type); }
};

}  // namespace platformtest
