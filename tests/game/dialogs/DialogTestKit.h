#pragma once

// The real game scene with the real dialogs installed (SceneFlow), on a small level file whose
// levels cover every target layout; buttons are pressed with touches at their centres.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "Classes/platform/HostClasses.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Sprite.h"
#include "engine/services/HostBridge.h"
#include "game/play/GameSceneTestKit.h"

namespace dialogtest {

class DialogSceneTest : public scenetest::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    if (IsSkipped()) return;
    SceneFlow::install();
    // A returning player: the first-play help is behind them (its own tests are in guide/).
    MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1);
    LevelXmlParse::loadLevelFile(GameTestSupport::testDataDir() + "/game/dialog_levels.xml");
    director()->setFixedDeltaTime(1.0f / 60);
    engine::MessageBox::clearShown();
    gameSceneSeams().createMapScene = [this]() -> engine::Scene* {
      ++mapsOpened;
      return engine::Scene::create();
    };
  }
  void TearDown() override {
    engine::MessageBox::clearShown();
    for (const auto& [classPath, method, signature] : hostMethods)
      engine::HostBridge::unregisterStaticMethod(classPath, method, signature);
    GameSceneTest::TearDown();
    SceneFlow::uninstall();
    director()->setFixedDeltaTime(0);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director()->tick(1.0f / 60);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  // The level ends as the field reports it, through the scene's listener.
  void win(int score = 600, int eggs = 3) { game->onUpdateGameState(2, 0, 0, 0, 0, score, eggs); }
  void lose(int score = 100, int iceLeft = 0, int mascots = 0, int gems = 0, int plants = 0) {
    game->onUpdateGameState(1, mascots, gems, plants, iceLeft, score, 0);
  }

  static void collect(engine::Node* node, const std::string& name, std::vector<engine::MenuItem*>& out) {
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    if (item && item->getSelectorName() == name && item->isRunning()) out.push_back(item);
    for (engine::Node* child : node->getChildren()) collect(child, name, out);
  }
  // The topmost running item of that selector in the running scene, or null.
  static engine::MenuItem* button(const std::string& name) {
    std::vector<engine::MenuItem*> items;
    if (engine::Scene* scene = director()->getRunningScene()) collect(scene, name, items);
    return items.empty() ? nullptr : items.back();
  }
  // A player's tap at the button's centre, down then up a frame later; true when it activated.
  bool press(const std::string& name) {
    engine::MenuItem* item = button(name);
    if (!item) return false;
    engine::RefPtr<engine::MenuItem> keep(item);
    const unsigned before = item->getActivationCount();
    const engine::Size size = item->getContentSize();
    const engine::Vec2 at = item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tapAt(at);
    return item->getActivationCount() > before;
  }
  void tapAt(const engine::Vec2& at) {
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(1, at);
    frames(1);
    touches->touchEnded(1, at);
    frames(1);
  }
  // Every label text under a node, in drawing order.
  static std::vector<std::string> texts(engine::Node* node) {
    std::vector<std::string> out;
    if (!node) return out;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) out.push_back(label->getString());
    for (engine::Node* child : node->getChildren()) {
      const std::vector<std::string> more = texts(child);
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }

  // The host answers a method as the phone's would (the desktop host is not running here).
  void host(const std::string& classPath, const std::string& method, const std::string& signature,
            engine::HostBridge::Method answer) {
    engine::HostBridge::registerStaticMethod(classPath, method, signature, std::move(answer));
    hostMethods.push_back({classPath, method, signature});
  }

  int mapsOpened = 0;
  std::vector<std::tuple<std::string, std::string, std::string>> hostMethods;
};

}  // namespace dialogtest
