#include <filesystem>

#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "game/map/MapTestKit.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace maptest {
namespace {

class MapRenderTest : public MapTest {
 protected:
  void SetUp() override {
    director()->reset();
    sdl = GameTestSupport::useOffscreenSdl();
    ASSERT_TRUE(sdl);
    MapTest::SetUp();
    director()->setClearColor(engine::Color4B(0, 0, 0, 255));
  }
  void TearDown() override {
    MapTest::TearDown();
    GameTestSupport::dropOffscreenSdl();
  }
  engine::SdlBackend* sdl = nullptr;
};

// A fresh install: the first sign's trail at the bottom, level 1 lit with the ship above it,
// the others grey, the two corner buttons (the bonus box is the engine's overlay, shown too).
TEST_F(MapRenderTest, AFreshInstallMatchesTheGolden) {
  ASSERT_TRUE(openMap());
  seconds(1);
  director()->drawScene();
  engine::Image shot;
  ASSERT_TRUE(sdl->readPixels(shot));
  ASSERT_EQ(shot.width(), 640);
  ASSERT_EQ(shot.height(), 960);
  shot.savePng((std::filesystem::current_path() / "map_fresh_install.png").string());
  const GameTestSupport::GoldenResult golden = GameTestSupport::compareWithGolden(shot, "map_fresh_install");
  if (golden.written) GTEST_SKIP() << "golden written";
  EXPECT_EQ(golden.failure, "");
}

}  // namespace
}  // namespace maptest
