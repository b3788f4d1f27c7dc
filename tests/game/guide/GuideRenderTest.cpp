#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Classes/guide/GuideFireDragon.h"
#include "Classes/guide/GuideKeysHint.h"
#include "Classes/guide/GuideLayer.h"
#include "Classes/shell/StringValue.h"
#include "Classes/title/SettingLayer.h"
#include "Classes/title/StartSceneLayer.h"
#include "engine/backend/Image.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/Device.h"
#include "game/guide/GuideTestKit.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace guidetest {
namespace {

class GuideRenderTest : public GameTestSupport::OffscreenRenderTest<GuideTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    director()->setFixedDeltaTime(1.0f / 60);
    director()->setClearColor(engine::Color4B(30, 24, 60, 255));
  }
};

// The help over level 1 on first play, in both languages: page 1 with the finger on the balls,
// and page 8 with the finger on the Fire Dragon button and the use-prop strip up.
TEST_F(GuideRenderTest, PagesOneAndEightMatchTheirGoldens) {
  for (auto [language, name] :
       {std::pair{engine::LanguageType::English, "en"}, {engine::LanguageType::Chinese, "zh"}}) {
    SCOPED_TRACE(name);
    useLanguage(language);
    engine::Random::seed(7);
    GameTestSupport::clearStore();
    ASSERT_TRUE(open(1));
    GuideLayer* guide = GuideLayer::sInstance;
    ASSERT_NE(guide, nullptr);
    tick(1.0f);
    expectGolden(shoot(), std::string("guide_page1_") + name);
    while (guide->getPageIndex() < 8) guide->nextGuide(nullptr);
    tick(2.4f);
    expectGolden(shoot(), std::string("guide_page8_") + name);
  }
}

// Every page in both languages, at a few moments of its script, as pictures to look at: only
// when STARVEIL_GUIDE_SHOTS names a folder.
TEST_F(GuideRenderTest, EveryPageForTheEye) {
  const char* dir = std::getenv("STARVEIL_GUIDE_SHOTS");
  if (!dir) GTEST_SKIP() << "set STARVEIL_GUIDE_SHOTS=DIR to write the pictures";
  for (auto [language, name] :
       {std::pair{engine::LanguageType::English, "en"}, {engine::LanguageType::Chinese, "zh"}}) {
    useLanguage(language);
    GuideLayer* guide = showOnBlankScene();
    ASSERT_NE(guide, nullptr);
    for (int page = 1; page <= GuideLayer::kPageCount; ++page) {
      while (guide->getPageIndex() < page) guide->nextGuide(nullptr);
      float elapsed = 0;
      for (float at : {1.0f, 2.4f, 6.0f, 11.5f}) {
        tick(at - elapsed);
        elapsed = at;
        const std::string file = std::string(dir) + "/guide_" + name + "_p" + std::to_string(page) + "_" +
                                 std::to_string(static_cast<int>(at * 10)) + ".png";
        shoot().savePng(file);
      }
    }
    GuideLayer::hide();
    tick(0.1f);
  }
}

// The help darkens the screen it opens over enough that its own pictures read: over the title
// (its Play button beside the demo balls) and, from the game's settings panel, over the level (the
// settings column beside the prop pages' mock grid), what lies beneath stays dim while the help's
// balls stay bright.
TEST_F(GuideRenderTest, TheHelpDimsTheScreenItOpensOver) {
  useLanguage(engine::LanguageType::English);
  SceneFlow::install();
  // The brightest channel over a rectangle of the shot (design points, y up).
  auto brightest = [](const engine::Image& shot, const engine::Rect& area) {
    int most = 0;
    for (int y = static_cast<int>(area.getMinY()); y < area.getMaxY(); ++y)
      for (int x = static_cast<int>(area.getMinX()); x < area.getMaxX(); ++x) {
        const engine::Color4B p = shot.pixelAt(x, shot.height() - 1 - y);
        most = std::max({most, int(p.r), int(p.g), int(p.b)});
      }
    return most;
  };
  auto worldBox = [](const engine::Node* node) {
    return node->nodeToWorldTransform().applyToRect(engine::Rect(Vec2(), node->getContentSize()));
  };
  constexpr int kDim = 72, kBright = 150;

  engine::Scene* titleScene = StartSceneLayer::createScene();
  director()->runWithScene(titleScene);
  tick(0.1f);
  engine::MessageBox::closeAll();
  auto* title = dynamic_cast<StartSceneLayer*>(titleScene->getChildren().front());
  ASSERT_NE(title, nullptr);
  title->help(nullptr);
  tick(1.0f);
  engine::Image shot = shoot();
  const engine::Rect play = worldBox(title->getPlayButton());
  // The button's left part, where no demo ball stands.
  EXPECT_LT(
      brightest(shot, engine::Rect(play.getMinX() + 10, play.getMinY() + 10, 60, play.size.height - 20)),
      kDim);
  const engine::Rect ball = worldBox(GuideLayer::sInstance->getDemoBallB());
  EXPECT_GT(brightest(shot, engine::Rect(ball.getMidX() - 10, ball.getMidY() - 10, 20, 20)), kBright);
  GuideLayer::hide();

  ASSERT_TRUE(open(1));
  tick(2.5f);
  game->showSetting(nullptr);
  tick(1.0f);
  ASSERT_TRUE(SettingLayer::sIsShowing);
  const engine::Rect column = worldBox(SettingLayer::sInstance->getChildren().front());
  game->onOpenHelp();
  GuideLayer* guide = GuideLayer::sInstance;
  ASSERT_NE(guide, nullptr);
  while (guide->getPageIndex() < GuideLayer::kFirstPropPage) guide->nextGuide(nullptr);
  tick(1.0f);
  shot = shoot();
  // The column where the help's own keys strip does not stand over it.
  const float stripTop = GuideKeysHint::kBandMiddleY + GuideKeysHint::kBandHeight / 2 + GuideKeysHint::kPadding +
                         GuideKeysHint::kRim;
  const float above = std::max(column.getMinY() + 20, stripTop + 4);
  EXPECT_LT(brightest(shot, engine::Rect(column.getMidX() - 20, above, 40, column.getMaxY() - 20 - above)),
            kDim);
  auto* page = dynamic_cast<GuideFireDragon*>(guide->getCurrentPage());
  ASSERT_NE(page, nullptr);
  const Vec2 mock = page->ballCentre(page->getPosBall());
  EXPECT_GT(brightest(shot, engine::Rect(mock.x - 10, mock.y - 10, 20, 20)), kBright);
  GuideLayer::hide();
  SceneFlow::uninstall();
}

}  // namespace
}  // namespace guidetest
