#pragma once

// The real map scene, headless: the baked layout and pictures, the shipped levels, a fresh
// store, and stand-in screens that record what the map opens.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/map/ComingsoonDialog.h"
#include "Classes/map/LevelItemView.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/map/RateAppDialog.h"
#include "Classes/platform/HostClasses.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/title/SettingLayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Today.h"
#include "game/support/GameTestSupport.h"

namespace maptest {

class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameTestSupport::hasBakedFile("ui/ccb/mapscene.ccbi") ||
        !GameTestSupport::hasBakedFile("ui/pics/map_24.png"))
      GTEST_SKIP() << "baked resources are missing";
    GameTestSupport::clearStore();
    GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
    std::vector<std::string> paths(AppDelegate::kSearchPaths,
                                   AppDelegate::kSearchPaths + AppDelegate::kSearchPathCount);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    LevelXmlParse::loadLevelFile(GameTestSupport::resourceDir() + "/level/levels.xml");
    director()->reset();
    director()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
    director()->setFixedDeltaTime(1.0f / 60);
    engine::MessageBox::clearShown();
    engine::Today::set(today);
    // The new-user bonus box would take the taps; the fresh-install test clears this.
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);
    installScreens();
  }
  void TearDown() override {
    engine::HostBridge::unregisterAll();
    map = nullptr;
    RateAppDialog::hide();
    ComingsoonDialog::hide();
    LevelDetailDialog::hide();
    SettingLayer::hide();
    engine::Today::clear();
    engine::HostBridge::unregisterAll();
    director()->reset();
    engine::AutoreleasePool::instance().clear();
  }
  static engine::Director* director() { return engine::Director::getInstance(); }
  // Levels 1 and 2 only, so the map has levels beyond the file.
  static void useTwoLevels() {
    LevelXmlParse::loadLevelFile(GameTestSupport::testDataDir() + "/game/two_levels.xml");
  }

  // Opens a new map scene and runs its first frame.
  MapSceneLayer* openMap() {
    engine::Scene* scene = MapSceneLayer::createScene();
    if (director()->getRunningScene()) {
      director()->replaceScene(scene);
    } else {
      director()->runWithScene(scene);
    }
    frames(1);
    // The player presses OK on the awards the map announced (a fresh install's new-user bonus).
    engine::MessageBox::closeAll();
    map = scene->getChildren().empty() ? nullptr : dynamic_cast<MapSceneLayer*>(scene->getChildren().front());
    return map.get();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director()->drawScene();
  }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

  // A finger on a design point, moved by (0, dy) in steps, then lifted.
  void touch(const engine::Vec2& at, float dy = 0) {
    engine::TouchDispatcher& touches = *director()->getTouchDispatcher();
    touches.touchBegan(0, at);
    for (int i = 1; i <= 10 && dy != 0; ++i) {
      touches.touchMoved(0, at + engine::Vec2(0, dy * i / 10));
      frames(1);
    }
    touches.touchEnded(0, at + engine::Vec2(0, dy));
    frames(1);
  }
  // The centre of a level's icon on the screen (call once it is in view).
  engine::Vec2 iconOnScreen(int level) {
    engine::Sprite* icon = map->levelButton(level)->getIcon();
    return icon->convertToWorldSpace(
        engine::Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
  }
  void tapLevel(int level) { touch(iconOnScreen(level)); }

  static void setRecord(int level, int lock, int stars = 0) {
    MyCCUserDefault::LevelRecord r;
    r.levelLock = lock;
    r.levelStar = stars;
    MyCCUserDefault::saveLevelRecord(level, r);
  }
  // Level `passed` won for the first time and the pass dialog's button pressed (1 next, 2 close).
  static void passedFirstTime(int passed, int request) {
    for (int level = 1; level < passed; ++level) setRecord(level, 2, 3);
    setRecord(passed, 2, 2);
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotMarkerLevel, passed);
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, passed);
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyLockNextLevel, request);
  }

  // A stand-in for the host's store page; it records what opened.
  void installScreens() {
    engine::HostBridge::registerStaticMethod(HostClasses::kAppUtils, "rateApp", HostClasses::kVoid,
                                             [this](const std::vector<std::string>&) {
                                               opened.push_back("rate page");
                                               return std::string();
                                             });
  }
  static int currentLevel() { return MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel); }
  // The running scene's layer, once a replaced scene has taken over.
  static std::string runningLayer() {
    engine::Scene* scene = director()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return "";
    engine::Node* layer = scene->getChildren().front();
    if (dynamic_cast<MapSceneLayer*>(layer)) return "map";
    return typeid(*layer).name();
  }

  int count(const std::string& what) const {
    int n = 0;
    for (const std::string& o : opened) n += o == what;
    return n;
  }

  engine::RefPtr<MapSceneLayer> map;
  std::vector<std::string> opened;
  std::string today = "20270130";
};

}  // namespace maptest
