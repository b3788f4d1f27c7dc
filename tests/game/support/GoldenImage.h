#pragma once

#include <string>

namespace engine {
class Image;
}

namespace GameTestSupport {

// Compares a screenshot with tests/data/golden/<name>.png, pixel by pixel within a small
// tolerance; with STARVEIL_UPDATE_GOLDEN=1 it writes the golden instead and skips. The shot is
// also saved as <name>.png in the working folder (and a red diff beside it when it fails).
// Call as: GameTestSupport::expectMatchesGolden(shot, "gamescene_level1"); if (HasFatalFailure()) ...
void expectMatchesGolden(const engine::Image& shot, const std::string& name);

}  // namespace GameTestSupport
