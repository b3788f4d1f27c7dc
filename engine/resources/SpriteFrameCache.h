#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SpriteFrame;

// Sprite frames by name, filled from atlas property lists (the picture beside the list, named
// by its metadata). Each frame is retained once by the cache. Main thread only.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  // Adds every frame of the atlas; false (and one log line naming the file) when the list or its
  // picture is missing or malformed. Loading the same atlas again is a no-op that returns true.
  bool addSpriteFramesWithFile(const std::string& plist);
  // A later frame of the same name replaces the earlier one.
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when no loaded atlas has the frame; callers know what the frame was for and log it.
  SpriteFrame* spriteFrameByName(const std::string& name) const;
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  std::size_t frameCount() const { return frames_.size(); }

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();

  SpriteFrameCache(const SpriteFrameCache&) = delete;
  SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

 private:
  SpriteFrameCache() = default;
  ~SpriteFrameCache();

  std::unordered_map<std::string, SpriteFrame*> frames_;
  std::unordered_set<std::string> loadedFiles_;  // full paths of the atlases read
};

}  // namespace engine
