/*
 * Keeps sprite frames by name and loads them in batches from property-list atlases. Loading
 * resolves the list's path, checks its picture and every entry, and only then adds the frames and
 * records the path with its texture, so a repeated load returns early. frames_ holds one reference
 * per name; loadedFiles_ uses the texture to find which lists to forget when textures go.
 * lastUnusableFile_ names what stopped the latest load and is empty after a success.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <iterator>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {

SpriteFrameCache* gSpriteFrameCache = nullptr;

// The atlas picture: the metadata's file name beside the list, else the list's name as .png.
std::string pictureFileFor(const std::string& plistPath, const ValueMap& dict) {
  const std::string named = dict.at("metadata").asValueMap().at("textureFileName").asString();
  if (!named.empty()) return FileUtils::directoryOf(plistPath) + named;
  // "ui/a.plist" without a named picture gives "ui/a.png"; a path with no dot just gains the
  // extension.
  const auto dot = plistPath.find_last_of('.');
  return (dot == std::string::npos ? plistPath : plistPath.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!gSpriteFrameCache) gSpriteFrameCache = new SpriteFrameCache();
  return gSpriteFrameCache;
}

void SpriteFrameCache::destroyInstance() {
  delete gSpriteFrameCache;
  gSpriteFrameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
  removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(plist);
  // Assumes failure: early returns leave the list as the culprit, picture problems overwrite it,
  // and success clears it.
  lastUnusableFile_ = plist;
  if (full.empty()) {
    logError("atlas " + plist + ": file not found");
    return false;
  }
  if (loadedFiles_.count(full)) {
    lastUnusableFile_.clear();
    return true;
  }

  const ValueMap dict = files->getValueMapFromFile(full);  // logs a malformed list itself
  if (dict.empty()) return false;
  const Value& framesValue = dict.at("frames");
  if (framesValue.getType() != Value::Type::Map) {
    logError("atlas " + full + ": no frames dictionary");
    return false;
  }
  const std::string picture = pictureFileFor(full, dict);
  if (!files->isFileExist(picture)) {
    // Built from `plist` rather than `full`, so the reported name keeps the caller's form: for
    // "ui/a.plist" naming "b.png" it is "ui/b.png".
    lastUnusableFile_ = pictureFileFor(plist, dict);
    logError("atlas " + full + ": its picture " + picture + " is missing");
    return false;
  }
  Texture2D* texture = TextureCache::getInstance()->addImage(picture);
  if (!texture) {
    lastUnusableFile_ = pictureFileFor(plist, dict);
    return false;  // the picture's own log line names it
  }

  // Check every frame before adding any, so a bad atlas leaves the cache as it was.
  std::vector<std::pair<std::string, RefPtr<SpriteFrame>>> parsed;
  for (const auto& entry : framesValue.asValueMap()) {
    const ValueMap& f = entry.second.asValueMap();
    const Rect rect = rectFromString(f.at("frame").asString());
    // createWithTexture takes an empty rectangle as the whole texture, so without the size check a
    // broken entry would show the entire sheet.
    if (entry.second.getType() != Value::Type::Map || rect.size.width <= 0 || rect.size.height <= 0) {
      logError("atlas " + full + ": frame " + entry.first + " has no valid rectangle");
      return false;
    }
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, f.at("rotated").asBool(),
                                                        pointFromString(f.at("offset").asString()),
                                                        sizeFromString(f.at("sourceSize").asString()));
    parsed.emplace_back(entry.first, RefPtr<SpriteFrame>(frame));
  }
  for (auto& p : parsed) addSpriteFrame(p.second.get(), p.first);
  loadedFiles_.emplace(full, texture);
  lastUnusableFile_.clear();
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // Retained before the old frame is released: adding the same frame again under its name takes a
  // count of 1 to 2 and back, where the reverse order could destroy it.
  frame->retain();
  auto it = frames_.find(name);
  if (it != frames_.end()) {
    it->second->release();
    it->second = frame;
  } else {
    frames_.emplace(name, frame);
  }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  return !full.empty() && loadedFiles_.count(full) > 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it == frames_.end()) return;
  // Copied out because erase invalidates the iterator; the release comes last, when the map no
  // longer holds the pointer.
  SpriteFrame* frame = it->second;
  frames_.erase(it);
  frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
  // Swapped out first, so whatever a release sets off finds frames_ already empty. Clearing
  // loadedFiles_ afterwards lets the lists load again.
  std::unordered_map<std::string, SpriteFrame*> all;
  all.swap(frames_);
  for (auto& entry : all) entry.second->release();
  loadedFiles_.clear();
}

// Both maps are updated before the first release, so neither still lists what a release may
// destroy. Forgetting the lists lets a later addSpriteFramesWithFile read them again instead of
// returning early.
void SpriteFrameCache::removeSpriteFramesFromTextures(const std::vector<Texture2D*>& textures) {
  const std::unordered_set<const Texture2D*> gone(textures.begin(), textures.end());
  std::vector<SpriteFrame*> dropped;
  for (auto it = frames_.begin(); it != frames_.end();) {
    if (gone.count(it->second->getTexture())) {
      dropped.push_back(it->second);
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = loadedFiles_.begin(); it != loadedFiles_.end();) {
    it = gone.count(it->second) ? loadedFiles_.erase(it) : std::next(it);
  }
  for (SpriteFrame* frame : dropped) frame->release();
}

void SpriteFrameCache::texturesRemoved(const std::vector<Texture2D*>& textures) {
  // Tests the pointer instead of calling getInstance(), which would create a cache just to empty
  // it.
  if (gSpriteFrameCache && !textures.empty()) gSpriteFrameCache->removeSpriteFramesFromTextures(textures);
}

}  // namespace engine
