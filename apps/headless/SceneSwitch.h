#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace headless {

// Puts a new screen on as the game does: it replaces the running scene, or is the first. A
// screen that was refused (null: its check found a damaged file and the box names it) leaves
// the running one, and the command answers an error naming `what` and the file; with nothing
// running yet an empty scene takes the box, as the window's start does.
void showScene(engine::Scene* scene, const std::string& what);

}  // namespace headless
