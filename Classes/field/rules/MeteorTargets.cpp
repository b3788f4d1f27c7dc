/*
 * Fills a quota of ten in two passes in index order: a near one over every third index, then a
 * wider one over indices not yet taken.
 */
#include "Classes/field/rules/MeteorTargets.h"

#include <algorithm>

namespace {
constexpr int kQuota = 10;
constexpr float kNearReach = 219.0f;
constexpr float kFarReach = 292.0f;
}  // namespace

std::vector<std::size_t> MeteorTargets::select(const std::vector<Candidate>& candidates) {
  std::vector<std::size_t> taken;
  int quota = kQuota;
  std::size_t last = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    if (c.type < 500 && i % 3 == 0 && quota > 0 && c.distance < kNearReach) {
      taken.push_back(i);
      --quota;
      last = i;
    }
  }
  if (quota > 0) {
    for (std::size_t i = 0; i < candidates.size() && quota > 0; ++i) {
      const Candidate& c = candidates[i];
      // With last = 9 this pass starts at index 5. If the first pass took nothing, last is 0 and
      // index 0 is still left out.
      if (i > last / 2 && c.type < 500 && c.distance < kFarReach &&
          std::find(taken.begin(), taken.end(), i) == taken.end()) {
        taken.push_back(i);
        --quota;
      }
    }
  }
  return taken;
}
