/*
 * Turns one layout property into a sprite frame, either directly from a picture file or by name
 * from the shared frame cache, loading a sheet on demand. Failures return null and leave the
 * reader a note or the log a warning.
 */
#include "engine/layout/LayoutPicture.h"

#include <nlohmann/json.hpp>

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"

namespace engine {

SpriteFrame* layoutPicture(const LayoutProperties& props, const std::string& key, LayoutReader* reader) {
  if (!props.has(key)) return nullptr;
  const nlohmann::json& value = props.raw().at(key);
  if (value.is_string()) {
    const std::string file = value.get<std::string>();
    // An empty name means no picture, without a warning.
    if (file.empty()) return nullptr;
    // A missing picture is logged (by name) by the texture cache.
    SpriteFrame* frame = SpriteFrame::create(file);
    if (!frame && reader) reader->noteUnusableFile(file);
    return frame;
  }
  auto name = value.is_object() ? value.find("frame") : value.end();
  if (!value.is_object() || name == value.end() || !name->is_string()) {
    props.warn("'" + key + "' is neither a file name nor {\"frame\": name}");
    return nullptr;
  }
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  auto sheet = value.find("sheet");
  // A sheet is loaded only once, however many keys name it; a sheet value that is not a string is
  // ignored.
  if (sheet != value.end() && sheet->is_string() &&
      !cache->isSpriteFramesWithFileLoaded(sheet->get<std::string>())) {
    if (!cache->addSpriteFramesWithFile(sheet->get<std::string>()) && reader)
      reader->noteUnusableFile(cache->lastUnusableFile());
  }
  // Looked up even after a failed load, since another sheet may already have supplied a frame of
  // that name.
  SpriteFrame* frame = cache->spriteFrameByName(name->get<std::string>());
  if (!frame) props.warn("sprite frame " + name->get<std::string>() + " for '" + key + "' not found");
  return frame;
}

}  // namespace engine
