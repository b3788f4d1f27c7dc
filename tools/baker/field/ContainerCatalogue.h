#pragma once

#include "tools/baker/field/Geometry.h"

#include <string>
#include <vector>

namespace baker {

// One container outline: the convex wall pieces and floor pieces, in field points (640 x 800,
// y up). The same pieces become the body shapes and the picture, so walls are where they look.
struct Container {
  std::string name;  // "map_1": the level's map name, the picture "map/<name>.png"
  std::string look;  // a word for the level writer: "bowl", "funnel", ...
  std::vector<Polygon> walls;
  std::vector<Polygon> floor;
};

// The containers every level picks from, map_1 .. map_12.
std::vector<Container> containerCatalogue();

constexpr double kFieldWidth = 640;
constexpr double kFieldHeight = 800;
constexpr double kFloorTop = 16;  // the floor strip's upper face

}  // namespace baker
