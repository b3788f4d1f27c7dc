#pragma once

// The game's screens use the same goldens as the engine (tests/engine/GoldenShot.h).
#include "tests/engine/GoldenShot.h"

namespace GameTestSupport {

using engine::testing::compareWithGolden;
using engine::testing::expectMatchesGolden;

}  // namespace GameTestSupport
