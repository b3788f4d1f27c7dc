#pragma once

// What a level needs in the caches before its scene is built: the sounds, the frame animations
// with their sheets (the title screen loads them) and the body shapes (the loading scene loads
// them). Entry points that open a level directly call this first.
class PlayResources {
 public:
  // Loads whatever is not loaded yet; a second call costs nothing.
  static void ensureLoaded();

  static constexpr int kShapeFileCount = 7;
  static const char* const kShapeFiles[kShapeFileCount];
};
