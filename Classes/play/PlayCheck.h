#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Texture2D.h"

class LevelBean;

// What a level's game scene needs, checked before the scene is built: its background, the
// container picture, the settings button, the ball atlas and the frames of its colours, and the
// body shapes (the bars' layouts are checked as they load). A missing or unreadable one would
// leave an empty scene, or a level in which no ball ever arrives; the scene is refused instead,
// naming the file (ScreenCheck).
class PlayCheck {
 public:
  using Pictures = std::vector<engine::RefPtr<engine::Texture2D>>;
  // The first needed file that is missing or damaged (its resource name), or "" when all are
  // usable. Loads what the level plays with first (PlayResources::ensureLoaded). The pictures
  // are read into the texture cache, as the scene will take them; `loaded` holds them.
  static std::string unusableFile(const LevelBean& level, Pictures* loaded = nullptr);
  // The refusal: one log line, and the box naming the file (the player's only sign).
  static void refuse(int levelNum, const std::string& file);
};
