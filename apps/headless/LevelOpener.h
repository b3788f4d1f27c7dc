#pragma once

#include "apps/headless/JsonOut.h"

// `level N`: the one place that opens a level in the driver.
namespace headless {

class GameClock;

// Checks the level exists in the run's level file, stores it as the current level and opens the
// game scene on it, running the one frame that swaps the scene in. Unless `showGuide`, the
// first-play tutorial is marked seen first, so the level starts playable. Throws CommandError
// when it cannot.
Json openLevel(int level, GameClock& clock, bool showGuide);
// The same with the tutorial marked seen, on a clock of its own.
Json openLevel(int level);

}  // namespace headless
