#pragma once

#include "apps/headless/JsonOut.h"

// `level N`: the one place that opens a level in the driver.
namespace headless {

// Checks the level exists in the run's level file, stores it as the current level and opens the
// game scene on it. Throws CommandError when it cannot.
Json openLevel(int level);

}  // namespace headless
