#include "game/support/GoldenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/Image.h"

namespace GameTestSupport {

namespace {

constexpr int kTolerance = 8;
constexpr double kMinMatchingShare = 0.99;

int channelDistance(const engine::Color4B& a, const engine::Color4B& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace

void expectMatchesGolden(const engine::Image& shot, const std::string& name) {
  const std::string golden = std::string(STARVEIL_TEST_DATA_DIR) + "/golden/" + name + ".png";
  shot.savePng((std::filesystem::current_path() / (name + ".png")).string());
  const char* update = std::getenv("STARVEIL_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    ASSERT_TRUE(shot.savePng(golden));
    GTEST_SKIP() << "golden written to " << golden;
  }
  engine::Image expected;
  ASSERT_TRUE(expected.initWithImageFile(golden)) << "no golden; make one with STARVEIL_UPDATE_GOLDEN=1";
  ASSERT_EQ(expected.width(), shot.width());
  ASSERT_EQ(expected.height(), shot.height());
  int outside = 0;
  engine::Image diff;
  diff.initWithColor(shot.width(), shot.height(), engine::Color4B(0, 0, 0, 255));
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      if (channelDistance(shot.pixelAt(x, y), expected.pixelAt(x, y)) > kTolerance) {
        ++outside;
        diff.setPixel(x, y, engine::Color4B(255, 0, 0, 255));
      }
    }
  const double share = 1.0 - static_cast<double>(outside) / (shot.width() * shot.height());
  if (share < kMinMatchingShare) {
    const std::string diffPath = (std::filesystem::current_path() / (name + ".diff.png")).string();
    diff.savePng(diffPath);
    ADD_FAILURE() << outside << " pixels differ by more than " << kTolerance << "; diff: " << diffPath;
  }
}

}  // namespace GameTestSupport
