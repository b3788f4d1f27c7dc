#pragma once

#include <string>

namespace engine {

class LayoutProperties;
class LayoutReader;
class SpriteFrame;

// The picture a layout key names: a file name ("ui/pics/ok.png"), or {"frame": name} for a
// frame of the SpriteFrameCache, or {"frame": name, "sheet": atlas} which loads that atlas
// first. Null when the key is absent or the picture cannot be found (then one log line names
// it, and a file that could not be used is noted on the reader, when there is one).
SpriteFrame* layoutPicture(const LayoutProperties& props, const std::string& key, LayoutReader* reader);

}  // namespace engine
