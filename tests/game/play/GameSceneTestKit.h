/*
 * Gives the scene tests a common fixture and a log of what the scene tries to open. SetUp starts
 * from a cleared store, loaded resources and a reset director; a test then changes seams or stored
 * values, calls open, and drives the scene through game or by ticking the director. Seams write to
 * opened, which count and lastOpened read back. Store, seams, director and host bridge are global,
 * so SetUp and TearDown between them keep one test from leaking into the next.
 */
#pragma once

// A real game scene, headless: the baked resources, the shipped levels, and seams that record
// what the scene opens instead of opening dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/field/FieldSeams.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/platform/AdsVideoDialog.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/play/LevelResultRecorder.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/services/HostBridge.h"
#include "game/field/FieldTestKit.h"
#include "game/support/GameTestSupport.h"

namespace scenetest {

struct Opened {
  std::string what;
  int z = 0;
  // Depends on what was opened: a prop type for "buy" and "useprop", the quit flag for "gameover",
  // the reward type for "video".
  int arg = 0;
};

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP leaves this function only. A derived SetUp goes on afterwards and has to ask
    // IsSkipped itself before it uses the resources.
    if (!fieldtest::loadFieldResources() || !GameTestSupport::hasBakedFile("ui/pics/gamescene_setting.png") ||
        !GameTestSupport::hasBakedFile("image/baiyang_bg.png"))
      GTEST_SKIP() << "baked resources are missing";
    GameTestSupport::clearStore();
    useGameResources();
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::seed(1);
    director()->reset();
    director()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
    installSeams();
  }
  void TearDown() override {
    // The seams go first: tests install callbacks that capture locals of the test body, which no
    // longer exist, and taking the scene down could still reach them.
    gameSceneSeams() = GameSceneSeams{};
    fieldSeams() = FieldSeams{};
    // Dropped before the reset, or this reference would keep the scene alive past the draining of
    // the pool.
    game = nullptr;
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    engine::HostBridge::unregisterAll();
  }

  static void useGameResources() {
    GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
    std::vector<std::string> paths(AppDelegate::kSearchPaths,
                                   AppDelegate::kSearchPaths + AppDelegate::kSearchPathCount);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    // Loading again also undoes a level file or level values that an earlier test put in.
    LevelXmlParse::loadLevelFile(GameTestSupport::resourceDir() + "/level/levels.xml");
    PlayResources::ensureLoaded();
  }
  static engine::Director* director() { return engine::Director::getInstance(); }

  // A host whose network is up (unless a host is already there), with a video ready or not (the
  // real offer dialog then shows).
  void offerVideos(bool available) {
    engine::HostBridge::StaticMethodInfo info;
    // A host method that is already registered stays, so a test can supply its own network state
    // before open.
    if (!engine::HostBridge::getStaticMethodInfo("com/brisvale/tool/AppUtils", "networkStatus", "()Z", info))
      engine::HostBridge::registerStaticMethod(
          "com/brisvale/tool/AppUtils", "networkStatus", "()Z",
          [](const std::vector<std::string>&) { return std::string("true"); });
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyVungleAvailable, available ? 1 : 0);
    // Written as 0 so that a value left in the store cannot make a video available on its own.
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyChartboostAvailable, 0);
  }

  // Runs a new game scene on the level, as the level detail dialog's play button does.
  GameScene* open(int level) {
    offerVideos(videoAvailable);
    // GameScene::scene takes no level, so the number has to be in the store before the call.
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, level);
    engine::Scene* scene = GameScene::scene();
    director()->runWithScene(scene);
    director()->tick(1.0f / 60);
    // An empty scene gives null here, which callers catch with ASSERT_TRUE.
    game = scene->getChildren().empty() ? nullptr : dynamic_cast<GameScene*>(scene->getChildren().front());
    return game.get();
  }

  void installSeams() {
    GameSceneSeams& s = gameSceneSeams();
    // Clears every seam first; those not set below, such as showGuide and showSetting, stay empty.
    s = GameSceneSeams{};
    fieldSeams() = FieldSeams{};
    auto record = [this](const char* what, int z, int arg) { opened.push_back({what, z, arg}); };
    s.showPassLevel = [record](engine::Node*, int z) { record("pass", z, 0); };
    s.showGameOver = [record](engine::Node*, int z, bool quit) { record("gameover", z, quit); };
    s.showOutOfChains = [record](engine::Node*, int z) { record("outofchains", z, 0); };
    s.showBuy = [record](engine::Node*, int z, int type) { record("buy", z, type); };
    s.showUseProp = [record](engine::Node*, int z, int type, OnUseDialogListener*) {
      record("useprop", z, type);
    };
    s.createMapScene = [this]() -> engine::Scene* {
      opened.push_back({"map", 0, 0});
      // A fresh empty scene gives the director something to switch to.
      return engine::Scene::create();
    };
  }

  int count(const std::string& what) const {
    int n = 0;
    for (const Opened& o : opened) n += o.what == what;
    return n;
  }
  // What the player sees last: the video offer when it is up, else the last dialog opened.
  Opened lastOpened() const {
    if (AdsVideoDialog::sIsShowing && AdsVideoDialog::sInstance)
      return {"video", AdsVideoDialog::sInstance->getZOrder(), AdsVideoDialog::mRewardType};
    return opened.empty() ? Opened{} : opened.back();
  }

  // Holds the game even after the director lets it go, so tests can still question it; a test
  // about its destruction must clear this first.
  engine::RefPtr<GameScene> game;
  std::vector<Opened> opened;
  bool videoAvailable = false;
};

}  // namespace scenetest
