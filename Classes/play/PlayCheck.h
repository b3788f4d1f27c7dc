#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resources/Texture2D.h"

class LevelBean;

// What a level's game scene needs, checked before the scene is built: its background, the
// container picture, the ball frames of its colours, the body shapes and the two bar layouts.
// A missing or unreadable one would leave an empty scene, or a level in which no ball ever
// arrives; the scene is refused instead, naming the file.
class PlayCheck {
 public:
  using Pictures = std::vector<engine::RefPtr<engine::Texture2D>>;
  // The first needed file that is missing or damaged (its resource name), or "" when all are
  // usable. Loads what the level plays with first (PlayResources::ensureLoaded). The pictures
  // are read into the texture cache, as the scene will take them; `loaded` holds them.
  static std::string unusableFile(const LevelBean& level, Pictures* loaded = nullptr);
  // The refusal: one log line, and a message box naming the file (the player's only sign).
  static void refuse(int levelNum, const std::string& file);
  // The file named by the last refusal ("" before any), for the headless driver's answer.
  static const std::string& lastRefusedFile();
};
