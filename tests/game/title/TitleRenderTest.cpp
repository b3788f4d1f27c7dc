#include <filesystem>

#include "Classes/shell/StringValue.h"
#include "Classes/title/MapLoaddingScene.h"
#include "engine/backend/Image.h"
#include "engine/services/Device.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"
#include "game/title/TitleTestKit.h"

namespace titletest {
namespace {

class TitleRenderTest : public TitleTest {
 protected:
  void SetUp() override {
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    sdl = GameTestSupport::useOffscreenSdl();
    ASSERT_TRUE(sdl);
    TitleTest::SetUp();
    director()->setFixedDeltaTime(1.0f / 60);
  }
  void TearDown() override {
    TitleTest::TearDown();
    engine::Device::clearLanguageOverride();
    StringValue::resetLanguageForTests();
    GameTestSupport::dropOffscreenSdl();
  }
  engine::Image shoot() {
    director()->drawScene();
    engine::Image shot;
    EXPECT_TRUE(sdl->readPixels(shot));
    return shot;
  }
  engine::SdlBackend* sdl = nullptr;
};

// The title screen as a player first sees it, today's award already paid.
TEST_F(TitleRenderTest, TheTitleScreenMatchesTheGolden) {
  ASSERT_TRUE(launch());
  frames(30);
  const engine::Image shot = shoot();
  ASSERT_EQ(shot.width(), 640);
  ASSERT_EQ(shot.height(), 960);
  shot.savePng((std::filesystem::current_path() / "title_screen.png").string());
  const GameTestSupport::GoldenResult golden = GameTestSupport::compareWithGolden(shot, "title_screen");
  if (golden.written) GTEST_SKIP() << "golden written";
  EXPECT_EQ(golden.failure, "");
}

// For the eye (saved in the test folder): the award's message box in both languages, and the
// loading scene on its way.
TEST_F(TitleRenderTest, TheAwardAndTheLoadingSceneInBothLanguages) {
  for (const char* lang : {"en", "zh"}) {
    SCOPED_TRACE(lang);
    engine::Device::setLanguageOverride(std::string(lang) == "zh" ? engine::LanguageType::Chinese
                                                                  : engine::LanguageType::English);
    StringValue::resetLanguageForTests();
    MyCCUserDefault::saveStringForKey(MyCCUserDefault::kSlotDailyAwardDate, "");
    engine::MessageBox::clearShown();
    director()->reset();
    ASSERT_TRUE(launch());
    frames(30);
    const engine::Image award = shoot();
    award.savePng((std::filesystem::current_path() / (std::string("title_award_") + lang + ".png")).string());
    ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
    engine::MessageBox::clearShown();

    engine::Scene* scene = MapLoaddingScene::createScene();
    director()->replaceScene(scene);
    frame();
    auto* loading = dynamic_cast<MapLoaddingScene*>(scene->getChildren().front());
    ASSERT_TRUE(loading);
    for (int i = 0; i < 12; ++i) loading->loaddingCallBack(nullptr);
    const engine::Image shot = shoot();
    shot.savePng((std::filesystem::current_path() / (std::string("loading_") + lang + ".png")).string());
    // The caption is drawn: white pixels under the logo.
    int white = 0;
    for (int y = 900; y < 960; ++y)
      for (int x = 200; x < 440; ++x) {
        const engine::Color4B p = shot.pixelAt(x, y);
        white += p.r > 230 && p.g > 230 && p.b > 230;
      }
    EXPECT_GT(white, 50);
    director()->reset();
  }
}

}  // namespace
}  // namespace titletest
