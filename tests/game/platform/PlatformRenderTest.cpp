// What the player sees of the platform: the video offers, the demo video, the demo offer wall
// and the WeChat panel, drawn offscreen and compared with their goldens in both languages.
#include <gtest/gtest.h>

#include <string>

#include "Classes/platform/VideoOfferLook.h"
#include "Classes/platform/WeChatDialog.h"
#include "Classes/shell/StringValue.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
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
    // A fixed step makes a given number of frames always reach the same moment of an animation,
    // which the goldens depend on.
    director()->setFixedDeltaTime(1.0f / 60);
  }
  static void useLanguage(const std::string& lang) {
    // Any name other than "zh" selects English.
    OffscreenRenderTest::useLanguage(lang == "zh" ? engine::LanguageType::Chinese
                                                  : engine::LanguageType::English);
  }
  // Compares the picture with its golden and also returns it, so that a test can go on to examine
  // single pixels.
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
    // Seeded before the level opens, so that random choices repeat from run to run and in both
    // languages.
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
    // Ends the video before its time; the offer dialog is then closed separately.
    host::DemoVideoOverlay::current()->closeEarly();
    frames(2);
    AdsVideoDialog::sInstance->close();

    // Every offer: the caption keeps its white rim (the label is not tinted, so the rim's white
    // is drawn) and the reward picture stands clear of the close button.
    for (int reward : {0, kPropFireDragon, kPropMagicFinger, kPropMagicBrush, kPropMoreChains}) {
      SCOPED_TRACE(reward);
      AdsVideoDialog::show(game.get(), GameScene::kZVideo, reward);
      frames(10);
      const engine::Image shot = shoot("platform_video_offer_" + std::to_string(reward) + "_" + lang);
      engine::Sprite* panel = AdsVideoDialog::sInstance->getPanel();
      engine::Rect caption, picture, close;
      for (engine::Node* child : panel->getChildren()) {
        // Children are placed relative to the panel, so their boxes are converted to world
        // coordinates before being compared with each other or with the shot.
        const engine::Rect box =
            child->nodeToWorldTransform().applyToRect(engine::Rect(engine::Vec2(), child->getContentSize()));
        // The label is tested first, so the caption can never be taken for the reward picture. A
        // sprite counts as that picture only in the upper half of the panel and without the icon
        // tag.
        if (dynamic_cast<engine::LabelTTF*>(child))
          caption = box;
        else if (dynamic_cast<engine::Menu*>(child) && !child->getChildren().empty())
          close = child->getChildren()[0]->nodeToWorldTransform().applyToRect(
              engine::Rect(engine::Vec2(), child->getChildren()[0]->getContentSize()));
        else if (dynamic_cast<engine::Sprite*>(child) && child->getTag() != VideoOfferLook::kIconTag &&
                 child->getPositionY() > panel->getContentSize().height / 2)
          picture = box;
      }
      // A box that was not found keeps its empty default, and the checks below could then pass
      // without testing anything.
      EXPECT_GT(caption.size.width, 0);
      EXPECT_GT(picture.size.width, 0);
      // World y grows upwards, so the picture is clear if it ends left of the button or below it.
      EXPECT_TRUE(picture.getMaxX() <= close.getMinX() || picture.getMaxY() <= close.getMinY())
          << "the reward picture touches the close button";
      int white = 0;
      for (int y = static_cast<int>(caption.getMinY()); y < caption.getMaxY(); ++y)
        for (int x = static_cast<int>(caption.getMinX()); x < caption.getMaxX(); ++x) {
          // The shot's rows run from the top down while y runs up: in a shot 960 high, y 0 is row
          // 959.
          const engine::Color4B p = shot.pixelAt(x, shot.height() - 1 - y);
          white += p.r > 220 && p.g > 220 && p.b > 220;
        }
      // Asks for more than two near-white pixels per point of caption width, so a caption 200 wide
      // needs over 400. A few stray bright pixels are not enough.
      EXPECT_GT(white, caption.size.width * 2) << "the caption's rim is white";
      AdsVideoDialog::hide();
      frames(2);
    }

    host::DesktopHost::instance().ledger().earn(2);
    ASSERT_TRUE(host::OfferWallOverlay::show(host::DesktopHost::instance().ledger(), {}));
    frames(2);
    shoot("platform_offer_wall_" + lang);
    host::OfferWallOverlay::current()->close();

    WeChatDialog::show(game.get(), 102);
    frames(30);
    shoot("platform_wechat_" + lang);
    WeChatDialog::hide();
    // Clears the scene first, then the objects waiting in the pool, and only then replaces the
    // host they may use, so that the second language starts with a newly installed one.
    director()->reset();
    engine::AutoreleasePool::instance().clear();
    host::DesktopHost::instance().uninstall();
    installHost();
  }
}

}  // namespace
}  // namespace platformtest
