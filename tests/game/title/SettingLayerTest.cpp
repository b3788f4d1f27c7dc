/*
 * Exercises the settings panel on its own, over an empty layer, with a listener that counts what
 * it is told. The panel and its dimming layer are added to the layer given to show, while statics
 * name the current panel and say whether it is showing. Taps go through the touch path, so the
 * tests cover which touches reach a button, which close the panel and which are ignored while it
 * slides out. Closing clears the showing flag at once, but the nodes stay until the slide ends.
 */
#include "Classes/field/BallsContainer.h"
#include "Classes/panel/OnMenuCheckedListener.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/title/SettingLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "game/title/TitleTestKit.h"

namespace titletest {
namespace {

// The two switches also pass on to AudioManager, so the setting really changes and the panel has a
// new state to show; the other calls are only counted.
struct CountingListener : OnMenuCheckedListener {
  int music = 0, sounds = 0, help = 0, back = 0, hidden = 0;
  void onSetMusic() override {
    ++music;
    AudioManager::setBgMusicPlay();
  }
  void onSetSounds() override {
    ++sounds;
    AudioManager::setGameEffectPlay();
  }
  void onOpenHelp() override { ++help; }
  void onBack() override { ++back; }
  void onHide() override { ++hidden; }
};

// Gives each test a running scene with one plain layer in it, under, which serves as the panel's
// parent.
class SettingTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    if (IsSkipped()) return;
    scene = engine::Scene::create();
    under = engine::Layer::create();
    scene->addChild(under.get());
    director()->runWithScene(scene.get());
    frame();
  }
  void TearDown() override {
    // The panel is hidden first, while its parent and its listener still exist; the references to
    // the scene go before the base shuts the rest down.
    SettingLayer::hide();
    under = nullptr;
    scene = nullptr;
    TitleTest::TearDown();
  }
  int dimmingLayers() const {
    int n = 0;
    // Each comparison adds 0 or 1, so the sum is the number of direct children that are colour
    // layers.
    for (engine::Node* child : under->getChildren()) n += dynamic_cast<engine::LayerColor*>(child) != nullptr;
    return n;
  }
  // A point on the panel's dimmed area away from its buttons.
  static engine::Vec2 outside() { return engine::Vec2(120, 700); }

  engine::RefPtr<engine::Scene> scene;
  engine::RefPtr<engine::Layer> under;
  // Panels get a plain pointer to this. As a member of the fixture it lives until after TearDown
  // has hidden the panel.
  CountingListener listener;
};

// A second show must replace the first panel together with its backdrop; two backdrops would
// darken the scene twice.
TEST_F(SettingTest, OpeningTwiceLeavesOnePanelAndOneDimmingLayer) {
  SettingLayer* first = SettingLayer::show(under.get(), 101, &listener);
  ASSERT_TRUE(first);
  SettingLayer* second = SettingLayer::show(under.get(), 101, &listener);
  ASSERT_TRUE(second);
  frame();
  EXPECT_EQ(SettingLayer::sInstance, second);
  EXPECT_TRUE(SettingLayer::sIsShowing);
  EXPECT_EQ(dimmingLayers(), 1);
  // The backdrop is a child of the parent layer and not of the panel, so removing a panel has to
  // remove it separately.
  EXPECT_EQ(second->getBackdrop()->getParent(), under.get());
  EXPECT_EQ(second->getBackdrop()->getOpacity(), SettingLayer::kBackdropOpacity);
}

TEST_F(SettingTest, TheSwitchesTellTheListenerAndShowTheNewState) {
  SettingLayer* panel = SettingLayer::show(under.get(), 101, &listener);
  ASSERT_TRUE(panel);
  frames(40);  // slid in
  EXPECT_EQ(panel->getMusicPicture(), "startscene_music.png");
  tap(centreOf(panel->getMusicButton()));
  EXPECT_EQ(listener.music, 1);
  EXPECT_EQ(panel->getMusicPicture(), "startscene_music_disable.png");
  tap(centreOf(panel->getSoundButton()));
  EXPECT_EQ(listener.sounds, 1);
  EXPECT_EQ(panel->getSoundsPicture(), "startscene_sounds_disable.png");
  EXPECT_EQ(listener.hidden, 0) << "a button is not an outside touch";
  EXPECT_TRUE(SettingLayer::sIsShowing);
}

TEST_F(SettingTest, AnOutsideTouchClosesThePanelAndTellsTheListenerOnce) {
  SettingLayer* panel = SettingLayer::show(under.get(), 101, &listener);
  ASSERT_TRUE(panel);
  // The panel is still asked for its menu and a button while it slides out, when its parent may
  // let it go.
  engine::RefPtr<SettingLayer> keep(panel);
  frames(40);
  tap(outside());
  EXPECT_EQ(listener.hidden, 1);
  EXPECT_FALSE(SettingLayer::sIsShowing);
  EXPECT_FALSE(panel->getMenu()->isEnabled()) << "no button acts during the slide-out";
  // A second tap during the 0.3 s slide-out, on the outside and on a button.
  frame();
  // Both taps fall within the slide-out: the first must not report a second close, and the second
  // must not reach the disabled menu.
  tap(outside());
  tap(centreOf(panel->getMusicButton()));
  EXPECT_EQ(listener.hidden, 1);
  EXPECT_EQ(listener.music, 0);
  // A newer panel opened meanwhile keeps its statics.
  SettingLayer* newer = SettingLayer::show(under.get(), 101, &listener);
  ASSERT_TRUE(newer);
  EXPECT_EQ(SettingLayer::sInstance, newer);
  // Thirty frames outlast the older panel's 0.3 s slide. When that panel finishes it must leave
  // the statics alone, since they now belong to the newer one.
  frames(30);
  EXPECT_EQ(SettingLayer::sInstance, newer);
  EXPECT_TRUE(SettingLayer::sIsShowing);
}

// hide is the silent way to close: unlike an outside touch it does not call onHide. The taps
// follow with no frame between, so the buttons must be dead from the call itself.
TEST_F(SettingTest, HideSlidesOutWithoutAWordAndItsButtonsStayDead) {
  SettingLayer* panel = SettingLayer::show(under.get(), 101, &listener);
  ASSERT_TRUE(panel);
  engine::RefPtr<SettingLayer> keep(panel);
  frames(40);
  SettingLayer::hide();
  EXPECT_FALSE(SettingLayer::sIsShowing);
  tap(centreOf(panel->getMusicButton()));
  tap(outside());
  EXPECT_EQ(listener.music, 0);
  EXPECT_EQ(listener.hidden, 0);
  frames(25);  // 0.3 s and a little
  EXPECT_EQ(dimmingLayers(), 0);
}

// A failed load must return null and leave neither a dimming layer nor the showing flag behind,
// while the log names the missing layout.
TEST_F(SettingTest, WithoutItsLayoutNothingShows) {
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir());
  GameTestSupport::LogCapture log;
  EXPECT_EQ(SettingLayer::show(under.get(), 101, &listener), nullptr);
  EXPECT_FALSE(SettingLayer::sIsShowing);
  EXPECT_EQ(dimmingLayers(), 0);
  EXPECT_TRUE(log.contains("settingLayer.ccbi"));
}

}  // namespace
}  // namespace titletest
