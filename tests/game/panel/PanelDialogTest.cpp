/*
 * Follows a panel dialog through its life with a small test dialog: show loads the layout, binds
 * its members and slides it in, and hide starts the slide out, after which the dialog is freed.
 * The fixture runs a scene with one layer that is both the dialogs' parent and a counter of
 * touches that got past them. The dialog's state sits in statics that outlive a test, so setup and
 * teardown have to bring them back to a known start. Time passes when a test ticks the director.
 * The last test checks the table of presentation values and needs no scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Classes/panel/DialogPresentation.h"
#include "Classes/shell/AudioManager.h"
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "game/support/GameTestSupport.h"
#include "game/panel/PanelTestDialog.h"

namespace {

using engine::Vec2;

// A layer under the dialogs that counts the touches it is given.
class TouchCounter : public engine::Layer {
 public:
  // The layer is returned autoreleased, so the caller must add it to a parent before the pool is
  // cleared. Touches have to be enabled, or the count would stay at 0 for the wrong reason.
  static TouchCounter* create() {
    auto* layer = new TouchCounter();
    layer->init();
    layer->setTouchEnabled(true);
    layer->autorelease();
    return layer;
  }
  // Counts the start of a touch, so one tap adds exactly one.
  bool onTouchBegan(engine::Touch*) override {
    ++touches;
    return true;
  }
  int touches = 0;
};

class PanelDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A backend that is already there is kept, so tests in the same run can share it.
    if (!engine::currentBackend()) engine::setBackend(std::make_unique<engine::NullBackend>());
    GameTestSupport::clearStore();
    GameTestSupport::useResourceRoot(GameTestSupport::testDataDir());
    // Tests change the path and the presentation, and both are static; without this reset the next
    // test would load the wrong layout or motion.
    PanelTestDialog::sLayoutPath = "game/panel_test_dialog.ccbi";
    PanelTestDialog::sPresentation = PanelTestDialog::defaultPresentation();
    director()->reset();
    scene = engine::Scene::create();
    layer = TouchCounter::create();
    scene->addChild(layer);
    director()->runWithScene(scene);
  }
  // The order matters: hide lets go of a shown dialog, the reset drops the scene, and clearing the
  // pool releases the last pending references. Before that a dialog could still be alive and the
  // count would not be 0.
  void TearDown() override {
    PanelTestDialog::hide();
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    EXPECT_EQ(PanelTestDialog::sLiving, 0) << "a dialog outlived its scene";
  }
  static engine::Director* director() { return engine::Director::getInstance(); }
  // Moves in steps of 1/60 s, as frames do, until at least the asked time has passed: 0.65 takes
  // 39 steps, or 40 if rounding leaves the sum just short.
  static void tick(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) director()->tick(1.0f / 60);
  }
  // No time passes between press and lift, so a tap does not advance any slide.
  static void tap(const Vec2& at) {
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(0, at);
    touches->touchEnded(0, at);
  }
  static PanelTestDialog* dialog() { return PanelTestDialog::sInstance; }

  engine::Scene* scene = nullptr;
  TouchCounter* layer = nullptr;
};

TEST_F(PanelDialogTest, ShowLoadsBindsAndSlidesInOverABackdrop) {
  int counter = 0;
  PanelTestDialog::show(layer, 101, 7, &counter);

  ASSERT_TRUE(PanelTestDialog::sIsShowing);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->counter, &counter);
  EXPECT_EQ(dialog()->loadedCalls, 1);
  EXPECT_EQ(PanelTestDialog::sFlagSeenByLoadedHook, 7) << "per-dialog statics are stored before loading";

  // The dialog hangs under the backdrop and the backdrop under the given layer. The z order passed
  // to show therefore lands on the backdrop, and removing the backdrop takes the dialog with it.
  engine::LayerColor* backdrop = dialog()->getBackdrop();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->getParent(), layer);
  EXPECT_EQ(backdrop->getZOrder(), 101);
  EXPECT_EQ(backdrop->getOpacity(), 125);
  EXPECT_EQ(backdrop->getColor(), engine::Color3B::black());
  EXPECT_EQ(dialog()->getParent(), backdrop);

  // The lower number is asked first. The menu at -140 gets its touches before the dialog's layer
  // at -139 swallows what is left; the other way round the buttons would be dead.
  EXPECT_EQ(dialog()->getTouchPriority(), -139);
  ASSERT_NE(dialog()->mMenu, nullptr);
  EXPECT_EQ(dialog()->mMenu->getTouchPriority(), -140);
  ASSERT_NE(dialog()->mTitle, nullptr);
  EXPECT_EQ(dialog()->mTitle->getString(), "Title");
  // Clearing the pool drops references that are waiting to be released, so the count below shows
  // lasting owners.
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(dialog()->mTitle->getReferenceCount(), 2) << "the parent's reference and the member's";

  // Unknown names load normally and are ignored: the unlisted selector leaves no callback.
  const auto& items = dialog()->mMenu->getChildren();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(static_cast<engine::MenuItem*>(items[0])->hasCallback());
  EXPECT_FALSE(static_cast<engine::MenuItem*>(items[2])->hasCallback());

  // The dialog starts one design height below its place and does not move until time is ticked.
  EXPECT_EQ(dialog()->getPosition(), Vec2(0, -960));
  tick(0.65f);
  EXPECT_EQ(dialog()->getPosition(), Vec2(0, 0));
}

TEST_F(PanelDialogTest, WithoutBackdropTheDialogItselfIsAddedAndItsSoundPlays) {
  // The presentation is changed before show, which takes the backdrop and the sound from it.
  PanelTestDialog::sPresentation.hasBackdrop = false;
  PanelTestDialog::sPresentation.openingSound = AudioManager::kEffectSuccess;
  // The audio engine is shared by all tests and may still list earlier effects.
  engine::AudioEngine::getInstance()->clearPlayedEffects();

  PanelTestDialog::show(layer, 103);

  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->getParent(), layer);
  EXPECT_EQ(dialog()->getZOrder(), 103);
  // holder() is the node that was added to the parent: the backdrop when there is one, otherwise
  // the dialog itself.
  EXPECT_EQ(dialog()->holder(), dialog());
  const auto& played = engine::AudioEngine::getInstance()->playedEffects();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0], AudioManager::kEffectSuccess);
}

TEST_F(PanelDialogTest, MissingOrForeignLayoutAddsNothing) {
  // A dialog is put up first so that the failing show below also has something to remove.
  PanelTestDialog::show(layer, 101);
  ASSERT_EQ(layer->getChildrenCount(), 1u);

  struct Case {
    const char* path;
    // The first path has no extension and the logged name does, which shows that it is added on
    // loading. The second file exists, but its root is not the expected dialog.
    const char* logged;
  } cases[] = {{"game/panel_missing", "game/panel_missing.ccbi"},
               {"game/panel_not_a_dialog.ccbi", "not a PanelTestDialog"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The capture lives for one round, so a message from the first case cannot satisfy the second.
    GameTestSupport::LogCapture log;
    PanelTestDialog::sLayoutPath = c.path;
    PanelTestDialog::show(layer, 101);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "the previous dialog goes, nothing replaces it";
    EXPECT_FALSE(PanelTestDialog::sIsShowing);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(log.contains(c.logged));
  }
}

TEST_F(PanelDialogTest, HideStartsTheExitOnceAndIsHarmlessWhenRepeated) {
  PanelTestDialog::hide();  // nothing shown
  EXPECT_FALSE(PanelTestDialog::sIsShowing);

  int counter = 0;
  PanelTestDialog::show(layer, 101, 0, &counter);
  tick(0.65f);
  // Hiding clears the statics at once, but the node stays on the layer until its slide ends. The
  // closing duties add 100 to the counter, so 200 would mean that they ran twice.
  PanelTestDialog::hide();
  EXPECT_EQ(counter, 100) << "the closing duties ran once";
  EXPECT_FALSE(PanelTestDialog::sIsShowing);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 1u) << "still sliding out";

  // During the exit there is no current dialog any more, so a second hide finds nothing to close.
  PanelTestDialog::hide();
  EXPECT_EQ(counter, 100);

  tick(0.35f);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(PanelTestDialog::sLiving, 0);
}

TEST_F(PanelDialogTest, ShowWhileUpReplacesAtOnceAndShowWhileLeavingStartsANewOne) {
  PanelTestDialog::show(layer, 101);
  PanelTestDialog* first = dialog();
  PanelTestDialog::show(layer, 101);
  EXPECT_NE(dialog(), first);
  EXPECT_EQ(layer->getChildrenCount(), 1u) << "the one that was up is removed at once";

  PanelTestDialog::hide();
  // The dialog that is leaving is no longer the current one, so this show does not cut it short,
  // and two children exist for a while.
  PanelTestDialog::show(layer, 101);
  PanelTestDialog* third = dialog();
  EXPECT_TRUE(PanelTestDialog::sIsShowing);
  EXPECT_EQ(layer->getChildrenCount(), 2u) << "the leaving one finishes on its own";

  // When the old dialog finishes its exit, it must not clear the statics, because they belong to
  // the new one by now.
  tick(0.35f);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
  EXPECT_EQ(dialog(), third);
  EXPECT_TRUE(PanelTestDialog::sIsShowing);
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(PanelTestDialog::sLiving, 1);
}

TEST_F(PanelDialogTest, ADialogGoneWithItsSceneClearsTheStatics) {
  PanelTestDialog::show(layer, 101);
  ASSERT_TRUE(PanelTestDialog::sIsShowing);

  engine::Scene* next = engine::Scene::create();
  // Nothing calls hide here. The tick completes the change of scene, the pool releases the old
  // one, and the dialog has to clear the statics itself as it is destroyed.
  director()->replaceScene(next);
  director()->tick(1.0f / 60);
  engine::AutoreleasePool::instance().clear();
  EXPECT_EQ(PanelTestDialog::sLiving, 0);
  EXPECT_FALSE(PanelTestDialog::sIsShowing);
  EXPECT_EQ(dialog(), nullptr);

  // The next show must not touch the dead one.
  PanelTestDialog::show(next, 101);
  EXPECT_EQ(next->getChildrenCount(), 1u);
  EXPECT_TRUE(PanelTestDialog::sIsShowing);
}

TEST_F(PanelDialogTest, SwallowsTouchesBelowWhileUpAndWhileLeavingButItsButtonsWork) {
  int counter = 0;
  PanelTestDialog::show(layer, 101, 0, &counter);
  tap(Vec2(100, 100));  // still sliding in
  tick(0.65f);
  tap(Vec2(100, 100));
  EXPECT_EQ(layer->touches, 0);

  tap(Vec2(420, 480));  // "ping"
  EXPECT_EQ(counter, 1);
  tap(Vec2(320, 480));  // "close": its handler hides the dialog from inside the dialog
  // The count rises from 1 to 102: 1 for the press and 100 for the closing duties. The dialog has
  // to outlive this handler, which it does because the slide out is still to come.
  EXPECT_EQ(counter, 102);
  EXPECT_FALSE(PanelTestDialog::sIsShowing);

  tap(Vec2(100, 100));  // leaving
  EXPECT_EQ(layer->touches, 0);
  tick(0.35f);
  // This tap gets through once the dialog is gone, which shows that the zeros above came from
  // swallowed touches and not from a layer that never counts.
  tap(Vec2(100, 100));
  EXPECT_EQ(layer->touches, 1);
}

TEST_F(PanelDialogTest, AMemberOfTheWrongKindIsLoggedAndLeftEmpty) {
  // The capture must exist before show, because the messages are written while the layout loads.
  GameTestSupport::LogCapture log;
  PanelTestDialog::sLayoutPath = "game/panel_wrong_kind.ccbi";
  PanelTestDialog::show(layer, 101);

  ASSERT_NE(dialog(), nullptr) << "the panel still loads";
  // A member of the wrong kind stays null instead of being cast, and the rest of the panel goes on
  // loading.
  EXPECT_EQ(dialog()->mTitle, nullptr);
  EXPECT_EQ(dialog()->mMenu, nullptr);
  EXPECT_EQ(log.count("PanelTestDialog onAssignMember line"), 2);
  EXPECT_TRUE(log.contains("member mTitle is not a label"));
  EXPECT_TRUE(log.contains("member mMenu is not a menu"));
}

TEST(DialogPresentationTable, EntriesCarryEachDialogsOwnMotion) {
  struct Case {
    const char* name;
    int layer, menu;
    float entry, exit;
    DialogPresentation::Ease entryEase;
    // One column serves two fields: 0 means no backdrop, and any other value is the alpha of a
    // backdrop that must be present.
    int backdrop;
  } cases[] = {
      {"PassLevelDialog", -129, -130, 0.6f, 0.6f, DialogPresentation::Ease::Out, 0},
      {"OutOfChainsDialog", -139, -140, 0.6f, 0.6f, DialogPresentation::Ease::Out, 125},
      {"LevelDetailDialog", -139, -140, 0.6f, 0.3f, DialogPresentation::Ease::Out, 125},
      {"BuyDialog", -140, -141, 0.4f, 0.4f, DialogPresentation::Ease::Out, 0},
      {"Store", -129, -130, 1.8f, 0.6f, DialogPresentation::Ease::ElasticOut, 120},
      {"UsePropDialog", -139, DialogPresentation::kNoMenu, 0.3f, 0.3f, DialogPresentation::Ease::Out, 0},
      {"RateAppDialog", -129, -130, 0, 0, DialogPresentation::Ease::None, 0},
      {"SettingLayer", -129, -130, 0.5f, 0.3f, DialogPresentation::Ease::Out, 120},
      {"WeChatDialog", -140, -141, 0.3f, 0.3f, DialogPresentation::Ease::Out, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DialogPresentation* p = DialogPresentation::forDialog(c.name);
    // Stops here on a missing entry, since the checks below read through the pointer.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->layerPriority, c.layer);
    EXPECT_EQ(p->menuPriority, c.menu);
    EXPECT_FLOAT_EQ(p->entryDuration, c.entry);
    EXPECT_FLOAT_EQ(p->exitDuration, c.exit);
    EXPECT_EQ(p->entryEase, c.entryEase);
    EXPECT_EQ(p->hasBackdrop, c.backdrop > 0);
    EXPECT_EQ(p->backdropAlpha, c.backdrop);
  }
  EXPECT_STREQ(DialogPresentation::forDialog("GameOverDialog")->openingSound, AudioManager::kEffectFailed);
  // The store comes in from one design height above, unlike the test dialog, which rises from
  // below.
  EXPECT_EQ(DialogPresentation::forDialog("Store")->entryFromFor(640), Vec2(0, 960));
  // The use-prop strip stays centred on a screen wider than the design.
  const DialogPresentation* useProp = DialogPresentation::forDialog("UsePropDialog");
  // On a screen 720 wide the strip is moved right by (720 - 640) / 2 = 40 in both the start and
  // the end position, so it rises straight up by 200.
  EXPECT_EQ(useProp->entryFromFor(720), Vec2(40, -200));
  EXPECT_EQ(useProp->entryToFor(720), Vec2(40, 0));
  // An unknown name gives null and not a default entry, so callers have to check the result.
  EXPECT_EQ(DialogPresentation::forDialog("NoSuchDialog"), nullptr);
}

}  // namespace
