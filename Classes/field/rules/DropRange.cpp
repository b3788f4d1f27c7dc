/*
 * Orders the bounds, then adds a random offset to the lower one.
 */
#include "Classes/field/rules/DropRange.h"

#include <algorithm>

#include "engine/base/Random.h"

int DropRange::pickX(int minRange, int maxRange) {
  const int lo = std::min(minRange, maxRange);
  const int hi = std::max(minRange, maxRange);
  // Keeps Random::below from being called with 0.
  if (hi == lo) return lo;
  return lo + static_cast<int>(engine::Random::below(static_cast<long>(hi) - lo));
}
