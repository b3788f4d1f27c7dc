
/*
 * Renders the title, its award box, the loading scene and the help through an offscreen SDL
 * backend and compares each shot with a stored golden. A test launches a scene, runs a set number
 * of frames so that animations reach the same point, then shoots. Beside the goldens, direct
 * checks on pixels and button positions state what must hold whatever the golden shows. Tests that
 * change the screen shape or the language reset the director between rounds.
 */
#include "Classes/shell/StringValue.h"
#include "Classes/title/MapLoaddingScene.h"
#include "engine/backend/Image.h"
#include "engine/services/Device.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"
#include "game/title/TitleTestKit.h"

namespace titletest {
namespace {

class TitleRenderTest : public GameTestSupport::OffscreenRenderTest<TitleTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    // A fixed step keeps animation independent of real time, so a given frame count leads to the
    // same picture.
    director()->setFixedDeltaTime(1.0f / 60);
  }
};

// The title screen as a player first sees it, today's award already paid.
TEST_F(TitleRenderTest, TheTitleScreenMatchesTheGolden) {
  ASSERT_TRUE(launch());
  frames(30);
  const engine::Image shot = shoot();
  ASSERT_EQ(shot.width(), 640);
  ASSERT_EQ(shot.height(), 960);
  expectGolden(shot, "title_screen");
}

// Screens of other shapes: the sky still covers every corner and every button stays on screen.
TEST_F(TitleRenderTest, OtherScreenShapesShowTheWholeTitle) {
  for (auto [w, h] : {std::pair{960, 960}, {640, 1136}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    // The fixture's sdl pointer must follow the new backend, since the earlier one has been
    // replaced.
    sdl = GameTestSupport::useOffscreenSdl(w, h);
    ASSERT_TRUE(sdl);
    // The policy depends on the frame's shape: 960x960 is wider than the 2:3 design, 640x1136 is
    // taller.
    director()->setDesignResolutionSize(640, 960, AppDelegate::resolutionPolicyForFrame(engine::Size(w, h)));
    StartSceneLayer* title = launch();
    ASSERT_TRUE(title);
    frames(30);
    const engine::Image shot = shoot();
    expectGolden(shot, "title_" + std::to_string(w) + "x" + std::to_string(h));
    // The samples lie one pixel in from each corner: for a width of 960, x is 1 and 958. A corner
    // the sky missed would stay black.
    for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}}) {
      const engine::Color4B p = shot.pixelAt(x, y);
      EXPECT_TRUE(p.r > 0 || p.g > 0 || p.b > 0) << x << "," << y;
    }
    const engine::Size visible = director()->getVisibleSize();
    for (engine::Node* button : {static_cast<engine::Node*>(title->getPlayButton()),
                                 static_cast<engine::Node*>(title->getMusicButton()),
                                 static_cast<engine::Node*>(title->getFacebook())}) {
      // Two opposite corners of the button are converted to design points and compared with the
      // visible size, which can differ from 640x960 under another policy.
      const engine::Vec2 low = button->convertToWorldSpace(engine::Vec2(0, 0));
      const engine::Size size = button->getContentSize();
      const engine::Vec2 high = button->convertToWorldSpace(engine::Vec2(size.width, size.height));
      EXPECT_GE(low.x, 0);
      EXPECT_GE(low.y, 0);
      EXPECT_LE(high.x, visible.width);
      EXPECT_LE(high.y, visible.height);
    }
  }
}

// The award's message box in both languages, the loading scene on its way and the help over the
// title.
TEST_F(TitleRenderTest, TheAwardAndTheLoadingSceneInBothLanguages) {
  for (const char* lang : {"en", "zh"}) {
    SCOPED_TRACE(lang);
    engine::Device::setLanguageOverride(std::string(lang) == "zh" ? engine::LanguageType::Chinese
                                                                  : engine::LanguageType::English);
    // The override is set first, so that texts looked up after the reset follow the new language.
    StringValue::resetLanguageForTests();
    // SetUp marked today's award as paid. Overwriting that date in each round makes launch pay it
    // again, as the single message box below confirms.
    MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, "");
    engine::MessageBox::clearShown();
    director()->reset();
    ASSERT_TRUE(launch());
    frames(30);
    const engine::Image award = shoot();
    expectGolden(award, std::string("title_award_") + lang);
    ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
    engine::MessageBox::clearShown();

    engine::Scene* scene = MapLoaddingScene::createScene();
    director()->replaceScene(scene);
    // The replacement scene is entered on the next tick, so one frame runs before its layer is
    // used.
    frame();
    auto* loading = dynamic_cast<MapLoaddingScene*>(scene->getChildren().front());
    ASSERT_TRUE(loading);
    // Calling the callback by hand advances the loading scene without waiting for real texture
    // loads to report.
    for (int i = 0; i < 12; ++i) loading->loaddingCallBack(nullptr);
    const engine::Image shot = shoot();
    expectGolden(shot, std::string("loading_") + lang);
    // The caption is drawn: white pixels under the logo.
    int white = 0;
    // The area is the bottom 60 rows and the middle 240 columns, 14400 pixels in all, of which
    // more than 50 must be white.
    for (int y = 900; y < 960; ++y)
      for (int x = 200; x < 440; ++x) {
        const engine::Color4B p = shot.pixelAt(x, y);
        // Each channel must exceed 230, so a bright but tinted pixel adds 0 and a white one adds
        // 1.
        white += p.r > 230 && p.g > 230 && p.b > 230;
      }
    EXPECT_GT(white, 50);

    // The help over the title.
    StartSceneLayer* title = launch();
    ASSERT_TRUE(title);
    title->help(nullptr);
    frames(60);
    expectGolden(shoot(), std::string("title_help_") + lang);
    // Drops the title and its help before the next round switches the language.
    director()->reset();
  }
}

}  // namespace
}  // namespace titletest
