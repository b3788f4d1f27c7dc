#pragma once

namespace engine {
class Scene;
}  // namespace engine

// The way from the title screen (directly or through the loading scene) to the level map.
namespace MapEntrance {

// A new map scene through the game scene's map seam. Until a map is installed, the stored
// current level (at least 1) opens instead, which is where the map's play button would lead.
engine::Scene* createMapScene();

}  // namespace MapEntrance
