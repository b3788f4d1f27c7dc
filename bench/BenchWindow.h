#pragma once

#include <stdlib.h>

#include <memory>

#include "Classes/levels/LevelXmlParse.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "bench/BenchStore.h"
#include "bench/FrameRecorder.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

// The frame benchmarks' window: an offscreen 640 x 960 surface with SDL's software renderer, as
// the goldens draw, and the game launched on it (or on a backend standing in front of it).
inline std::unique_ptr<engine::Backend> offscreenWindow() {
  setenv("SDL_RENDER_DRIVER", "software", 0);
  engine::SdlBackendOptions options;
  options.offscreen = true;
  options.width = 640;
  options.height = 960;
  return engine::SdlBackend::create(options);
}

// The game launched on `backend` with a store of its own and fixed 1/60 s frames; false when
// there is no backend or no level file (build the game first).
inline bool launchOn(std::unique_ptr<engine::Backend> backend) {
  static BenchStore store;
  if (!store.use() || !backend) return false;
  engine::setBackend(std::move(backend));
  engine::FileUtils::getInstance()->setResourceRoot(STARVEIL_RESOURCE_DIR);
  engine::Director::getInstance()->reset();
  engine::Director::getInstance()->setFixedDeltaTime(1.f / 60);
  AppDelegate().applicationDidFinishLaunching();
  PlayResources::ensureLoaded();
  return !LevelXmlParse::getGameLevelData().empty();
}

// Everything launchOn made, the textures before the backend that made them.
inline void tearDownWindow() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::instance().clear();
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::destroyInstance();
  engine::setBackend(nullptr);
}

// Raw SDL frames of what the game drew through `recorder` (its last frame shown now), the window
// torn down; `differing` is the share of that frame's pixels the raw one draws otherwise. Null
// where SDL gives no software renderer.
inline std::unique_ptr<RawSdlFrames> rawFramesOf(FrameRecorder& recorder, double& differing) {
  engine::Image shot;
  recorder.readPixels(shot);
  auto raw = std::make_unique<RawSdlFrames>(recorder, shot.width(), shot.height());
  tearDownWindow();
  if (!raw->ready()) return nullptr;
  raw->draw(raw->frameCount() - 1);
  differing = raw->differingShare(shot);
  return raw;
}
