#pragma once

namespace engine {
class Scene;
}

// The scene that runs when the first screen would not open (a file it needs is missing or
// damaged, and the box naming it is up): nothing can be played, so the game ends once the player
// has closed the box, or at the back key, instead of leaving a black window for ever.
namespace RefusedLaunch {
engine::Scene* createScene();
}  // namespace RefusedLaunch
