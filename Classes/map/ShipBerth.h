#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// Where the map's ship stands by the level it has reached: above the level's star as it always
// has, unless it would cover another level's star there; then at the first other spot around
// the star (beside the trail, which runs through the stars) that covers none and keeps the ship
// on the map. With no such spot, the one covering the least.
namespace ShipBerth {

// `star` and `others` are star boxes, `ship` the ship's size, all in the map's content points;
// `mapWidth` bounds the ship's box. Returns the ship's centre.
engine::Vec2 place(const engine::Rect& star, const std::vector<engine::Rect>& others,
                   const engine::Size& ship, float mapWidth);

}  // namespace ShipBerth
