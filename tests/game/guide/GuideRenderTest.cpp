#include <cstdlib>
#include <filesystem>

#include "Classes/shell/StringValue.h"
#include "engine/backend/Image.h"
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

}  // namespace
}  // namespace guidetest
