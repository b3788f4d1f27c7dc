#pragma once

// The title screen, the settings panel and the loading scene, headless: the baked resources,
// the real scene flow, and a map seam that records each opening instead of building a map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/title/StartSceneLayer.h"
#include "Classes/title/TitleSeams.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Today.h"
#include "game/support/GameTestSupport.h"

namespace titletest {

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameTestSupport::hasBakedFile("ui/pics/startscene_bg.png") ||
        !GameTestSupport::hasBakedFile("ui/pics/map_24.png"))
      GTEST_SKIP() << "baked resources are missing";
    GameTestSupport::clearStore();
    useGameResources();
    director()->reset();
    director()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::MessageBox::clearShown();
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    engine::AudioEngine::getInstance()->clearPlayedEffects();
    // Today's award is already paid, so no message box covers the buttons; the award's own
    // tests start from other dates.
    engine::Today::set(kToday);
    MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, kToday);
    SceneFlow::install();
    gameSceneSeams().createMapScene = [this]() -> engine::Scene* {
      ++mapsOpened;
      return engine::Scene::create();
    };
  }
  void TearDown() override {
    engine::HostBridge::unregisterAll();
    engine::MessageBox::clearShown();
    engine::Today::clear();
    engine::Today::setLocalTimeSource(nullptr);
    gameSceneSeams() = GameSceneSeams{};
    titleSeams() = TitleSeams{};
    AppDelegate::hooks().createFirstScene = nullptr;
    director()->reset();
    engine::TextureCache::getInstance()->waitForAsyncDecodes();
    engine::TextureCache::getInstance()->processAsyncCompletions();
    engine::AutoreleasePool::instance().clear();
  }

  static void useGameResources() {
    GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
    std::vector<std::string> paths(AppDelegate::kSearchPaths,
                                   AppDelegate::kSearchPaths + AppDelegate::kSearchPathCount);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
  }
  static engine::Director* director() { return engine::Director::getInstance(); }
  static void frame() { director()->tick(1.0f / 60); }
  // Counts the game's calls of one host method (the platform's store page, analytics).
  static void countHostCalls(const char* classPath, const char* method, const char* signature, int& calls) {
    engine::HostBridge::registerStaticMethod(classPath, method, signature,
                                             [&calls](const std::vector<std::string>&) {
                                               ++calls;
                                               return std::string();
                                             });
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // Runs a new title scene (or replaces the running one) and enters it.
  StartSceneLayer* launch() {
    engine::Scene* scene = StartSceneLayer::createScene();
    director()->runWithScene(scene);
    frame();
    return runningTitle();
  }
  static StartSceneLayer* runningTitle() {
    engine::Scene* scene = director()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<StartSceneLayer*>(scene->getChildren().front());
  }
  static void tap(const engine::Vec2& at) {
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(0, at);
    touches->touchEnded(0, at);
  }
  // The design point at the centre of a node (a button, a panel).
  static engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
  }
  static int eggs() {
    return MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
  }
  static int played(const std::string& effect) {
    int n = 0;
    for (const std::string& e : engine::AudioEngine::getInstance()->playedEffects()) n += e == effect;
    return n;
  }

  static constexpr const char* kToday = "20270101";
  int mapsOpened = 0;
};

}  // namespace titletest
