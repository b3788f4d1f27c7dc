#pragma once

#include "tools/baker/BakeContext.h"

#include <vector>

namespace baker {

// Runs the units on up to `jobs` threads, each unit into its own context over the same root, and
// gathers their records into `context` in the units' order: the files and the record list are
// the same as one unit after another. Rethrows the error of the first unit (in that order) that
// threw, after every started unit has ended.
void bakeInParallel(const std::vector<BakeUnit>& units, BakeContext& context, int jobs);

// The processors this process may run on (its affinity mask), at least 1.
int availableProcessors();

}  // namespace baker
