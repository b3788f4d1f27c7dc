#pragma once

// The real map scene, headless: the baked layout and pictures, the shipped levels, a fresh
// store, and stand-in screens that record what the map opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/levels/LevelXmlParse.h"
#include "Classes/map/ComingsoonDialog.h"
#include "Classes/map/LevelItemView.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/map/MapScreens.h"
#include "Classes/map/RateAppDialog.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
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
    installScreens();
  }
  void TearDown() override {
    mapScreens() = MapScreens{};
    map = nullptr;
    RateAppDialog::hide();
    ComingsoonDialog::hide();
    director()->reset();
    engine::AutoreleasePool::instance().clear();
  }
  static engine::Director* director() { return engine::Director::getInstance(); }

  // Opens a new map scene and runs its first frame.
  MapSceneLayer* openMap() {
    engine::Scene* scene = MapSceneLayer::createScene();
    if (director()->getRunningScene()) {
      director()->replaceScene(scene);
    } else {
      director()->runWithScene(scene);
    }
    frames(1);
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

  // Stand-ins for the screens the map opens: each records its opening and shows while asked.
  void installScreens() {
    MapScreens& s = mapScreens();
    s = MapScreens{};
    s.levelDetail.isShowing = [this] { return detailShowing; };
    s.levelDetail.hide = [this] { detailShowing = false; };
    s.showLevelDetail = [this](engine::Node* parent, int z, bool fromMap, OnClickListener* listener) {
      opened.push_back(
          "detail " + std::to_string(MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel)));
      detailParent = parent;
      detailZ = z;
      detailFromMap = fromMap;
      detailListener = listener;
      detailShowing = detailOpens;
    };
    s.store.isShowing = [this] { return storeShowing; };
    s.store.hide = [this] { storeShowing = false; };
    s.showStore = [this](engine::Node*, int z, OnMenuCheckedListener*) {
      opened.push_back("store " + std::to_string(z));
      storeShowing = true;
    };
    s.setting.isShowing = [this] { return settingShowing; };
    s.setting.hide = [this] { settingShowing = false; };
    s.showSetting = [this](engine::Node*, int z, OnMenuCheckedListener*) {
      opened.push_back("setting " + std::to_string(z));
      settingShowing = true;
    };
    s.createStartScene = [this] {
      opened.push_back("start");
      return engine::Scene::create();
    };
    s.rateApp = [this] { opened.push_back("rate page"); };
    s.today = [this] { return today; };
  }

  int count(const std::string& what) const {
    int n = 0;
    for (const std::string& o : opened) n += o == what;
    return n;
  }

  engine::RefPtr<MapSceneLayer> map;
  std::vector<std::string> opened;
  bool detailOpens = true;
  bool detailShowing = false, storeShowing = false, settingShowing = false;
  engine::Node* detailParent = nullptr;
  int detailZ = 0;
  bool detailFromMap = false;
  OnClickListener* detailListener = nullptr;
  std::string today = "20270130";
};

}  // namespace maptest
