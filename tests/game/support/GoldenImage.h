#pragma once

#include <string>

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

// Pixels may differ by `tolerance` per channel; at least `minShare` of them must match. A diff
// picture of the differing pixels is saved beside the test when they do not.
GoldenResult compareWithGolden(const engine::Image& shot, const std::string& name, int tolerance = 8,
                               double minShare = 0.99);

}  // namespace GameTestSupport
