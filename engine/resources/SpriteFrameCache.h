#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, filled from atlas property lists (the picture beside the list, named
// by its metadata). Each frame is retained once by the cache. Main thread only.
// A frame lives only as long as the texture cache keeps its texture: when the texture cache
// lets a texture go, its frames go too, and its atlas may be read again. Otherwise a frame
// would still hold the old texture while the texture cache makes a second one from the same
// file, and a batch node built on the new one would refuse every sprite of the old.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  // Adds every frame of the atlas; false (and one log line naming the file) when the list or its
  // picture is missing or malformed. Loading the same atlas again is a no-op that returns true.
  bool addSpriteFramesWithFile(const std::string& plist);
  // After a failed addSpriteFramesWithFile: the file it could not use, the list itself or the
  // picture the list names (as a resource name, for telling the player); "" after a success.
  const std::string& lastUnusableFile() const { return lastUnusableFile_; }
  // A later frame of the same name replaces the earlier one.
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when no loaded atlas has the frame; callers know what the frame was for and log it.
  SpriteFrame* spriteFrameByName(const std::string& name) const;
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  std::size_t frameCount() const { return frames_.size(); }

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();
  // Drops every frame on one of the textures and forgets the atlases read into them.
  void removeSpriteFramesFromTextures(const std::vector<Texture2D*>& textures);
  // The texture cache's notice that it let these textures go; nothing when no frame cache exists.
  static void texturesRemoved(const std::vector<Texture2D*>& textures);

  SpriteFrameCache(const SpriteFrameCache&) = delete;
  SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

 private:
  SpriteFrameCache() = default;
  ~SpriteFrameCache();

  std::unordered_map<std::string, SpriteFrame*> frames_;
  // Full paths of the atlases read, with the texture their frames were made on (compared only).
  std::unordered_map<std::string, const Texture2D*> loadedFiles_;
  std::string lastUnusableFile_;
};

}  // namespace engine
