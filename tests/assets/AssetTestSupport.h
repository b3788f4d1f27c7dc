#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace assets_test {

// Points FileUtils at the baked resources with the game's search paths, and gives the texture
// cache a backend to make textures with.
inline void useBakedResources() {
  if (!engine::currentBackend()) engine::setBackend(std::make_unique<engine::NullBackend>());
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setResourceRoot(STARVEIL_RESOURCE_DIR);
  files->setSearchPaths({"ui/pics", "ui/ccb", "fonts", "map", "image"});
}

// Drops what the tests loaded: the frames handed out for autorelease, the caches, the look-ups.
inline void releaseBakedResources() {
  engine::AutoreleasePool::instance().clear();
  engine::SpriteFrameCache::destroyInstance();
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::FileUtils::destroyInstance();
}

// Lines of a list kept beside the baker; blank lines and # comments skipped.
inline std::vector<std::string> bakerList(const std::string& file) {
  std::vector<std::string> names;
  std::ifstream in(std::string(STARVEIL_SOURCE_DIR) + "/tools/baker/" + file);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line[0] != '#') names.push_back(line);
  }
  return names;
}

}  // namespace assets_test
