#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/FontAliases.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "game/support/GameTestSupport.h"
#include "tests/engine/HeadlessSdl.h"

namespace GameTestSupport {

// Textures belong to the backend that made them: none may cross a backend change.
inline void dropTextures() {
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
}

// Puts an offscreen SDL backend (software renderer) of that size in place of the current one, with
// the game's font table, for tests that look at pixels. Null (and a test failure) when SDL cannot.
inline engine::SdlBackend* useOffscreenSdl(int width = 640, int height = 960) {
  dropTextures();
  engine::SdlBackendOptions options;
  options.offscreen = true;
  options.width = width;
  options.height = height;
  auto backend = engine::SdlBackend::create(options);
  EXPECT_TRUE(backend) << "no offscreen SDL backend";
  engine::SdlBackend* sdl = backend.get();
  if (backend) engine::setBackend(std::move(backend));
  engine::FontAliases::instance().loadFile(resourceDir() + "/fonts/aliases.json");
  return sdl;
}

// Undoes useOffscreenSdl: its textures go, then the window.
inline void dropOffscreenSdl() {
  dropTextures();
  engine::setBackend(nullptr);
  engine::FontAliases::instance().reset();
}

}  // namespace GameTestSupport
