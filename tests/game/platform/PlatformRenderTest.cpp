// What the player sees of the platform: the video offers, the demo video, the demo offer wall
// and the WeChat panel, drawn offscreen and compared with their goldens in both languages.
#include <gtest/gtest.h>

#include <string>

#include "Classes/platform/WeChatDialog.h"
#include "Classes/shell/StringValue.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/services/Device.h"
#include "game/platform/PlatformSceneKit.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"
#include "host/OfferWallOverlay.h"

namespace platformtest {
namespace {

class PlatformRenderTest : public GameTestSupport::OffscreenRenderTest<PlatformSceneTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    director()->setFixedDeltaTime(1.0f / 60);
  }
  static void useLanguage(const std::string& lang) {
    OffscreenRenderTest::useLanguage(lang == "zh" ? engine::LanguageType::Chinese
                                                  : engine::LanguageType::English);
  }
  engine::Image shoot(const std::string& name) {
    engine::Image shot = OffscreenRenderTest::shoot();
    expectGolden(shot, name);
    return shot;
  }
};

TEST_F(PlatformRenderTest, EveryPlatformScreenInBothLanguages) {
  for (const std::string lang : {"en", "zh"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    engine::Random::seed(7);
    ASSERT_TRUE(open(1));
    frames(150);
    game->onUpdateGameState(1, 0, 0, 0, 0, 120, 0);  // out of moves: the continue offer
    ASSERT_TRUE(AdsVideoDialog::sIsShowing);
    frames(30);
    shoot("platform_video_offer_" + lang);

    AdsVideoDialog::sInstance->watch();
    ASSERT_NE(host::DemoVideoOverlay::current(), nullptr);
    frames(40);
    shoot("platform_demo_video_" + lang);
    host::DemoVideoOverlay::current()->closeEarly();
    frames(2);
    AdsVideoDialog::sInstance->close();

    AdsVideoDialog::show(game.get(), GameScene::kZVideo, 2);  // a Magic Finger offer
    frames(10);
    shoot("platform_video_offer_prop_" + lang);
    AdsVideoDialog::hide();

    host::DesktopHost::instance().ledger().earn(2);
    ASSERT_TRUE(host::OfferWallOverlay::show(host::DesktopHost::instance().ledger(), {}));
    frames(2);
    shoot("platform_offer_wall_" + lang);
    host::OfferWallOverlay::current()->close();

    WeChatDialog::show(game.get(), 102);
    frames(30);
    shoot("platform_wechat_" + lang);
    WeChatDialog::hide();
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    host::DesktopHost::instance().uninstall();
    installHost();
  }
}

}  // namespace
}  // namespace platformtest
