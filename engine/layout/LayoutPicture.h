#pragma once

#include <string>

namespace engine {

class LayoutProperties;
class SpriteFrame;

// The picture a layout key names: a file name ("ui/pics/ok.png"), or {"frame": name} for a
// frame of the SpriteFrameCache, or {"frame": name, "sheet": atlas} which loads that atlas
// first. Null when the key is absent or the picture cannot be found (then one log line names
// it).
SpriteFrame* layoutPicture(const LayoutProperties& props, const std::string& key);

}  // namespace engine
