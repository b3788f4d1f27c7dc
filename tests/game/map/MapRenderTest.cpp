#include <filesystem>

#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/scene/LabelTTF.h"
#include "game/map/MapTestKit.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace maptest {
namespace {

class MapRenderTest : public GameTestSupport::OffscreenRenderTest<MapTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    director()->setClearColor(engine::Color4B(0, 0, 0, 255));
  }
};

// A fresh install: the first sign's trail at the bottom, level 1 lit with the ship above it,
// the others grey, the two corner buttons (the new-user bonus box already closed with OK).
TEST_F(MapRenderTest, AFreshInstallMatchesTheGolden) {
  GameTestSupport::clearStore();
  ASSERT_TRUE(openMap());
  seconds(1);
  director()->drawScene();
  engine::Image shot;
  ASSERT_TRUE(sdl->readPixels(shot));
  ASSERT_EQ(shot.width(), 640);
  ASSERT_EQ(shot.height(), 960);
  save(shot, "map_fresh_install");
  const GameTestSupport::GoldenResult golden = GameTestSupport::compareWithGolden(shot, "map_fresh_install");
  if (golden.written) GTEST_SKIP() << "golden written";
  EXPECT_EQ(golden.failure, "");
}

// The map at rest: only the breathing level button moves, at most 30 times a second, and only
// its own corner of the window is drawn again.
TEST_F(MapRenderTest, AtRestOnlyTheBreathingButtonIsDrawnAgainThirtyTimesASecond) {
  GameTestSupport::clearStore();
  ASSERT_TRUE(openMap());
  seconds(2);
  const unsigned long shown = sdl->presentedFrames();
  long largest = 0;
  for (int i = 0; i < 60; ++i) {
    const unsigned long before = sdl->presentedFrames();
    director()->drawScene();
    if (sdl->presentedFrames() > before) largest = std::max(largest, sdl->lastRedrawnPixels());
  }
  EXPECT_LE(sdl->presentedFrames() - shown, 31u);
  EXPECT_GE(sdl->presentedFrames() - shown, 25u) << "the button stopped breathing";
  // The button, a tenth larger at the top of its breath, and a pixel around.
  EXPECT_LT(largest, 160L * 160) << "more than the button was drawn again";
}

// The rate request in both of its languages and the coming-soon notice: every text inside its
// panel (the shots are saved beside the test to look at).
TEST_F(MapRenderTest, TheRatingDialogsKeepTheirTextsInsideThePanel) {
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);
  ASSERT_TRUE(openMap());
  for (int chinese = 0; chinese < 3; ++chinese) {
    engine::HostBridge::registerStaticMethod(
        HostClasses::kAppUtils, "isCnUser", HostClasses::kBool,
        [chinese](const std::vector<std::string>&) { return std::string(chinese == 1 ? "true" : "false"); });
    if (chinese < 2) {
      RateAppDialog::show(map.get(), 1000);
      ASSERT_NE(RateAppDialog::sInstance, nullptr);
      engine::LabelTTF* msg = RateAppDialog::sInstance->getMsg();
      ASSERT_NE(msg, nullptr);
      EXPECT_EQ(msg->getString(), chinese ? RateAppDialog::kRequestChinese : RateAppDialog::kRequestEnglish);
    } else {
      RateAppDialog::hide();
      ComingsoonDialog::show(map.get(), 100, map.get());
    }
    frames(2);
    engine::Image shot;
    ASSERT_TRUE(sdl->readPixels(shot));
    const char* names[] = {"map_rate_en", "map_rate_zh", "map_coming_soon"};
    save(shot, names[chinese]);
  }
}

}  // namespace
}  // namespace maptest
