#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Color.h"

namespace engine {
class Image;
}

// Golden screenshots: a shot compared pixel by pixel with tests/data/golden/<name>.png, or
// written there when STARVEIL_UPDATE_GOLDEN=1 (look at it before committing).
namespace GameTestSupport {

struct GoldenResult {
  bool written = false;  // the golden was (re)written: nothing compared
  std::string failure;   // empty when the shot matches
};

// The largest difference of the two colours in any channel.
int channelDistance(const engine::Color4B& a, const engine::Color4B& b);

// Pixels may differ by `tolerance` per channel; at least `minShare` of them must match. A diff
// picture of the differing pixels is saved beside the test when they do not.
GoldenResult compareWithGolden(const engine::Image& shot, const std::string& name, int tolerance = 8,
                               double minShare = 0.99);

// The usual check in one line: skipped when the golden was written, else a failure naming why.
inline void expectMatchesGolden(const engine::Image& shot, const std::string& name) {
  const GoldenResult golden = compareWithGolden(shot, name);
  if (golden.written) GTEST_SKIP() << "golden written: " << name;
  EXPECT_EQ(golden.failure, "") << name;
}

}  // namespace GameTestSupport
