/*
 * Compares a rendered image with a stored PNG and reports a mismatch as text instead of failing
 * the test itself. With the update variable set to 1 it writes the PNG and returns before any
 * comparison.
 */
#include "game/support/GoldenImage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/Image.h"
#include "game/support/GameTestSupport.h"

namespace GameTestSupport {

// The largest single difference counts, not the sum: channel gaps of 3, 8, 0 and 0 give 8.
int channelDistance(const engine::Color4B& a, const engine::Color4B& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

GoldenResult compareWithGolden(const engine::Image& shot, const std::string& name, int tolerance,
                               double minShare) {
  GoldenResult result;
  const std::string path = testDataDir() + "/golden/" + name + ".png";
  const char* update = std::getenv("STARVEIL_UPDATE_GOLDEN");
  // getenv returns null for an unset variable, so that is tested before the string is built.
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!shot.savePng(path)) result.failure = "could not write " + path;
    result.written = true;
    return result;
  }
  engine::Image golden;
  if (!golden.initWithImageFile(path)) {
    result.failure = "no golden " + path + "; make one with STARVEIL_UPDATE_GOLDEN=1";
    return result;
  }
  // The loops below use one set of coordinates for both images, so the sizes must agree first.
  if (golden.width() != shot.width() || golden.height() != shot.height()) {
    result.failure = "the golden " + path + " has another size";
    return result;
  }
  int outside = 0;
  engine::Image diff;
  diff.initWithColor(shot.width(), shot.height(), engine::Color4B(0, 0, 0, 255));
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      // A difference equal to the tolerance still matches.
      if (channelDistance(shot.pixelAt(x, y), golden.pixelAt(x, y)) > tolerance) {
        ++outside;
        diff.setPixel(x, y, engine::Color4B(255, 0, 0, 255));
      }
    }
  // The cast avoids integer division. With 150 of 10000 pixels outside, the share is 0.985, which
  // fails the default 0.99.
  const double share = 1.0 - static_cast<double>(outside) / (shot.width() * shot.height());
  if (share < minShare) {
    const std::string diffPath = (std::filesystem::current_path() / (name + ".diff.png")).string();
    diff.savePng(diffPath);
    result.failure = std::to_string(outside) + " pixels differ by more than " + std::to_string(tolerance) +
                     "; diff: " + diffPath;
  }
  return result;
}

}  // namespace GameTestSupport
