#pragma once

// The help on screen, headless: over a blank running scene (as the title and the map show it)
// or over a real game scene, with the real guide hooks and stand-ins for the other dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/flow/SceneFlow.h"
#include "Classes/guide/GuideLayer.h"
#include "Classes/guide/GuidePropPage.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "game/play/GameSceneTestKit.h"

namespace guidetest {

using engine::Vec2;

// Counts the three calls of the help's outer listener.
struct ListenerCalls : GuideMenuListener {
  int prev = 0, next = 0, done = 0;
  void onPrev(engine::Ref*) override { ++prev; }
  void onNext(engine::Ref*) override { ++next; }
  void onDone(engine::Ref*) override { ++done; }
};

class GuideTest : public scenetest::GameSceneTest {
 protected:
  void SetUp() override {
    scenetest::GameSceneTest::SetUp();
    if (IsSkipped()) return;
    // The real guide hooks over the stand-ins of the game scene's kit.
    SceneFlow::installGuide();
  }
  void TearDown() override {
    GuideLayer::hide();
    scenetest::GameSceneTest::TearDown();
    EXPECT_EQ(GuideLayer::sInstance, nullptr);
  }

  // A blank running scene with the help over it.
  GuideLayer* showOnBlankScene(GuideMenuListener* listener = nullptr) {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    director()->tick(1.0f / 60);
    GuideLayer* guide = GuideLayer::show(scene, GuideLayer::kZOrder, listener);
    director()->tick(1.0f / 60);
    return guide;
  }

  static void tick(float seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) director()->tick(1.0f / 60);
  }
  static void tapAt(const Vec2& world) {
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(0, world);
    touches->touchEnded(0, world);
    director()->tick(1.0f / 60);
  }
  // A real tap on the middle of a button.
  static void press(engine::Node* item) {
    ASSERT_NE(item, nullptr);
    const engine::Size size = item->getContentSize();
    tapAt(item->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
  }
  static void backKey() {
    director()->getKeypadDispatcher()->dispatchBackClicked();
    director()->tick(1.0f / 60);
  }

  // The page's buttons: the code pages' by name, the prop pages' in their menu's order
  // (previous first).
  static engine::Node* pageButton(GuideLayer* guide, int slot) {
    engine::Node* page = guide->getCurrentPage();
    engine::Menu* menu = nullptr;
    if (auto* prop = dynamic_cast<GuidePropPage*>(page)) {
      menu = prop->getMenu();
    } else {
      for (engine::Node* child : page->getChildren())
        if (auto* m = dynamic_cast<engine::Menu*>(child)) menu = m;
    }
    if (!menu || static_cast<int>(menu->getChildren().size()) <= slot) return nullptr;
    return menu->getChildren()[slot];
  }
  static engine::Node* prevButton(GuideLayer* guide) { return pageButton(guide, 0); }
  static engine::Node* nextButton(GuideLayer* guide) { return pageButton(guide, 1); }
  static engine::Node* closeButton(GuideLayer* guide) {
    return guide->getCloseMenu()->getChildren().empty() ? nullptr : guide->getCloseMenu()->getChildren()[0];
  }

  static int countNodes(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* child : node->getChildren()) n += countNodes(child);
    return n;
  }
  template <typename T>
  static int countOf(const engine::Node* node) {
    int n = dynamic_cast<const T*>(node) ? 1 : 0;
    for (const engine::Node* child : node->getChildren()) n += countOf<T>(child);
    return n;
  }
};

}  // namespace guidetest
