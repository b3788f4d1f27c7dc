#pragma once

#include <string>

namespace baker {

class ZodiacMap;

// The map scene's layout file ("ui/ccb/mapscene.ccbi"), written from the same trail the map
// pictures were drawn for: the scroll view with the 24 stacked pictures, one level button per
// medallion (tags 1-364), the ship (tag 999) and the store and settings corner buttons.
std::string mapSceneLayout(const ZodiacMap& map);

}  // namespace baker
