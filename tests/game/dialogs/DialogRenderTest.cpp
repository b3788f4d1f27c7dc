// Every dialog drawn over the game scene, and the store over the map, each compared with its
// golden in both languages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/dialogs/OutOfChainsDialog.h"
#include "Classes/dialogs/PassLevelDialog.h"
#include "Classes/dialogs/Store.h"
#include "Classes/dialogs/UsePropDialog.h"
#include "Classes/map/MapSceneLayer.h"
#include "engine/backend/Image.h"
#include "engine/services/Device.h"
#include "game/dialogs/DialogTestKit.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace dialogtest {
namespace {

using Store = MyCCUserDefault;

// Draws dialogs offscreen at a reproducible moment and checks the pixels against stored images. A
// test sets the language, and shoot() then seeds the random numbers, opens a level, runs the
// callback that raises the dialog and reads the frame once movement has settled. Player data is
// saved before the loops and carries over from one shot to the next, so the order of shots
// matters. After each shot the scene is replaced and the autorelease pool emptied, so the next one
// starts with a fresh scene. The second test crops its shots before comparing them.
class DialogRenderTest : public GameTestSupport::OffscreenRenderTest<DialogSceneTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    // Opaque black gives pixels that nothing covers a fixed value in the goldens.
    director()->setClearColor(engine::Color4B(0, 0, 0, 255));
  }
  static void useLanguage(bool chinese) {
    OffscreenRenderTest::useLanguage(chinese ? engine::LanguageType::Chinese : engine::LanguageType::English);
  }
  // Level 1 after "Go!", then `showIt`, then the dialog at rest.
  engine::Image shoot(int level, const std::function<void()>& showIt) {
    // Seeded before the level opens, so random choices made while building and running it repeat
    // for each shot.
    engine::Random::seed(7);
    // EXPECT rather than ASSERT, because ASSERT can only return from a void function.
    EXPECT_TRUE(open(level));
    frames(150);
    showIt();
    seconds(2);
    return OffscreenRenderTest::shoot();
  }
  void closeGame() {
    director()->replaceScene(engine::Scene::create());
    // The frames let the director carry out the swap before the last references are dropped.
    frames(2);
    game = nullptr;
    engine::AutoreleasePool::instance().clear();
  }
};

TEST_F(DialogRenderTest, EveryDialogInBothLanguages) {
  Store::saveIntForKey(Store::kEggCount, 1, 35);
  // Two owned dragons make onUseFireDragon raise the use-prop strip; with none owned it would be
  // the buy dialog.
  Store::saveIntForKey(Store::kPropInfo, kPropFireDragon, 2);
  // With level 2 already open, the pass dialog shows its retry button.
  Store::saveLevelRecord(2, {1, 0, 0});
  const std::pair<const char*, int> dialogs[] = {{"pass", 1}, {"gameover", 2}, {"outofchains", 3},
                                                 {"buy", 1},  {"useprop", 1},  {"detail", 3}};
  for (bool chinese : {false, true}) {
    useLanguage(chinese);
    for (const auto& [name, level] : dialogs) {
      SCOPED_TRACE(name);
      // A string, so the == tests below compare text rather than pointers, and the lambda can
      // capture it, which C++17 forbids for a structured binding.
      const std::string what = name;
      engine::Image shot = shoot(level, [&] {
        if (what == "pass") win(1350, 5);
        if (what == "gameover") {
          // Losing raises the out-of-chains dialog first; ending the game from there leads to the
          // game-over one.
          lose(300, 2);
          seconds(1);
          OutOfChainsDialog::sInstance->endGame(nullptr);
        }
        if (what == "outofchains") lose(400, 1, 1, 0, 1);
        if (what == "buy") BuyDialog::show(game.get(), GameScene::kZPropDialogs, kPropMagicFinger);
        if (what == "useprop") game->onUseFireDragon();
        if (what == "detail") LevelDetailDialog::show(game.get(), GameScene::kZPassLevel + 1, false, nullptr);
      });
      expectGolden(shot, std::string("dialog_") + name + (chinese ? "_zh" : "_en"));
      director()->replaceScene(engine::Scene::create());
      frames(2);
      game = nullptr;
      engine::AutoreleasePool::instance().clear();
    }
    // The store over the map.
    engine::Scene* map = MapSceneLayer::createScene();
    director()->runWithScene(map);
    frames(60);
    // Stops here on an empty map, since front() needs a child. The leading :: on the show call
    // reaches the dialog class, as plain Store means MyCCUserDefault here.
    ASSERT_FALSE(map->getChildren().empty());
    engine::MessageBox::clearShown();  // the new player's award, read
    ::Store::show(map->getChildren().front(), 101, nullptr);
    seconds(2.5);
    director()->drawScene();
    engine::Image shot;
    ASSERT_TRUE(sdl->readPixels(shot));
    expectGolden(shot, std::string("dialog_store") + (chinese ? "_zh" : "_en"));
    director()->replaceScene(engine::Scene::create());
    frames(2);
    engine::AutoreleasePool::instance().clear();
  }
}

// The part of a shot that holds a dialog's own picture and texts.
engine::Image cropOf(const engine::Image& shot, int x, int y, int width, int height) {
  // Four bytes per pixel, with rows packed without padding.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int row = 0; row < height; ++row) {
    // For x 40, y 150 in a 640-wide shot, row 0 starts at byte (150 * 640 + 40) * 4 = 384160. The
    // rectangle must lie inside the shot, as nothing clamps it.
    const unsigned char* from = shot.data() + (static_cast<std::size_t>(y + row) * shot.width() + x) * 4;
    std::copy(from, from + static_cast<std::size_t>(width) * 4,
              pixels.data() + static_cast<std::size_t>(row) * width * 4);
  }
  engine::Image out;
  out.initWithRawData(width, height, pixels.data());
  return out;
}

// The props the dialogs above do not show: each one's buy dialog (its title, picture and
// description) and its use-prop strip, cut out of the screen so the goldens stay small.
TEST_F(DialogRenderTest, EveryPropsBuyDialogAndStripInBothLanguages) {
  Store::saveIntForKey(Store::kEggCount, 1, 35);
  const int buyOnly[] = {kPropFireDragon, kPropMagicBrush, kPropMoreChains};
  const int stripOnly[] = {kPropMagicFinger, kPropMagicBrush, kPropMoreChains};
  for (bool chinese : {false, true}) {
    useLanguage(chinese);
    const std::string lang = chinese ? "_zh" : "_en";
    for (int prop : buyOnly) {
      SCOPED_TRACE(prop);
      const engine::Image shot =
          shoot(1, [&] { BuyDialog::show(game.get(), GameScene::kZPropDialogs, prop); });
      // The crop rectangles are fixed pixel positions that only fit this width.
      ASSERT_EQ(shot.width(), 640);
      expectGolden(cropOf(shot, 40, 150, 560, 480), "dialog_buy_prop" + std::to_string(prop) + lang);
      BuyDialog::hide();
      closeGame();
    }
    for (int prop : stripOnly) {
      SCOPED_TRACE(prop);
      const engine::Image shot =
          shoot(1, [&] { UsePropDialog::show(game.get(), GameScene::kZPropDialogs, prop, nullptr); });
      // Full width, rows 820 to 959, so the shot must be at least 960 high.
      expectGolden(cropOf(shot, 0, 820, 640, 140), "dialog_useprop_prop" + std::to_string(prop) + lang);
      UsePropDialog::hide();
      closeGame();
    }
  }
}

}  // namespace
}  // namespace dialogtest
