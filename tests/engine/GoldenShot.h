#pragma once

// Golden screenshots: a shot compared pixel by pixel with tests/data/golden/<name>.png.
//
// The tests only ever read the goldens. A shot that does not match (or has no golden yet) is
// written to golden-actual/<name>.png in the build tree, with a picture of the differing
// pixels in golden-diff/<name>.png; scripts/update-goldens.sh copies the written shots over the
// goldens and names each file it changed. Every comparison leaves its figures in
// golden-seen/<name>, so that script can also name the goldens no test compares any more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/Image.h"

namespace engine::testing {

// A pixel differs when one of its channels is off by more than this: small shifts of shading
// (a picture baked again with other rounding) stay under it.
inline constexpr int kGoldenChannelTolerance = 8;
// A shot fails when more pixels than this differ by more than the tolerance. Measured: on
// repeated full runs every shot matched its golden with 0 pixels over the tolerance (indeed 0
// pixels differing at all). The smallest real changes measured were single dots of punctuation in
// the score bar ("Score:" -> "Score;" 37 pixels, "Moves:" -> "Moves." 42); a badge digit 1 -> 7 is
// 250, a changed price (20 -> 19) 863 and a changed word ("PRICE:" -> "COST:") 1,953. 16 is under
// half the smallest of them, and still leaves a few specks for rounding that today's shots do
// not show.
inline constexpr int kGoldenMaxPixelsOver = 16;

struct GoldenComparison {
  int pixelsOver = 0;       // pixels with a channel off by more than the tolerance
  int pixelsDiffering = 0;  // pixels that differ at all
  int maxDistance = 0;      // the largest channel difference anywhere
  std::string failure;      // empty when the shot matches
};

inline std::filesystem::path goldenPath(const std::string& name) {
  return std::filesystem::path(STARVEIL_TEST_DATA_DIR) / "golden" / (name + ".png");
}

inline GoldenComparison compareWithGolden(const Image& shot, const std::string& name) {
  namespace fs = std::filesystem;
  GoldenComparison result;
  const fs::path work = STARVEIL_BINARY_DIR;
  const fs::path actualPath = work / "golden-actual" / (name + ".png");
  const fs::path diffPath = work / "golden-diff" / (name + ".png");
  std::error_code ignored;
  fs::remove(actualPath, ignored);
  fs::remove(diffPath, ignored);

  const fs::path path = goldenPath(name);
  Image golden;
  if (!fs::exists(path) || !golden.initWithImageFile(path.string())) {
    result.failure = "no golden " + path.string();
  } else if (golden.width() != shot.width() || golden.height() != shot.height()) {
    result.failure = "the golden " + path.string() + " has another size";
  } else {
    Image diff;
    diff.initWithColor(shot.width(), shot.height(), Color4B(0, 0, 0, 255));
    const unsigned char* a = shot.data();
    const unsigned char* g = golden.data();
    unsigned char* d = diff.data();
    for (std::size_t i = 0; i < shot.dataLength(); i += 4) {
      int distance = 0;
      for (int c = 0; c < 4; ++c) distance = std::max(distance, std::abs(a[i + c] - g[i + c]));
      result.maxDistance = std::max(result.maxDistance, distance);
      result.pixelsDiffering += distance > 0;
      if (distance > kGoldenChannelTolerance) {
        ++result.pixelsOver;
        d[i] = 255;
      } else {
        d[i] = d[i + 1] = d[i + 2] = static_cast<unsigned char>(std::min(255, distance * 16));
      }
    }
    if (result.pixelsOver > kGoldenMaxPixelsOver) {
      result.failure = std::to_string(result.pixelsOver) + " pixels differ from " + path.string() +
                       " by more than " + std::to_string(kGoldenChannelTolerance) + " (at most " +
                       std::to_string(kGoldenMaxPixelsOver) + " may); diff: " + diffPath.string();
      fs::create_directories(diffPath.parent_path(), ignored);
      diff.savePng(diffPath.string());
    }
  }
  if (!result.failure.empty()) {
    fs::create_directories(actualPath.parent_path(), ignored);
    shot.savePng(actualPath.string());
    result.failure +=
        "; shot: " + actualPath.string() + " (scripts/update-goldens.sh takes it, once looked at)";
  }
  fs::create_directories(work / "golden-seen", ignored);
  std::ofstream(work / "golden-seen" / name)
      << result.pixelsOver << " over the tolerance, " << result.pixelsDiffering
      << " differing, largest difference " << result.maxDistance << "\n";
  return result;
}

inline void expectMatchesGolden(const Image& shot, const std::string& name) {
  EXPECT_EQ(compareWithGolden(shot, name).failure, "") << name;
}

}  // namespace engine::testing
