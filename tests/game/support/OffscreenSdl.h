#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/shell/StringValue.h"
#include "engine/backend/FontAliases.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/services/Device.h"
#include "game/support/GameTestSupport.h"
#include "game/support/GoldenImage.h"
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

// A screen's own test fixture `Base`, drawn into an offscreen SDL window of the design size: the
// window comes before the screen is built and goes after it, with the language the shots used
// (English unless the test says otherwise, whatever the machine's locale).
template <class Base>
class OffscreenRenderTest : public Base {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    // Every shot starts on black, whatever colour an earlier test cleared to.
    engine::Director::getInstance()->setClearColor(engine::Color4B(0, 0, 0, 255));
    engine::AutoreleasePool::instance().clear();
    sdl = useOffscreenSdl();
    ASSERT_TRUE(sdl);
    useLanguage(engine::LanguageType::English);
    Base::SetUp();
  }
  void TearDown() override {
    Base::TearDown();
    engine::Device::clearLanguageOverride();
    StringValue::resetLanguageForTests();
    dropOffscreenSdl();
  }
  static void useLanguage(engine::LanguageType language) {
    engine::Device::setLanguageOverride(language);
    StringValue::resetLanguageForTests();
  }
  // The next frame, drawn and read back.
  engine::Image shoot() {
    engine::Director::getInstance()->drawScene();
    engine::Image shot;
    EXPECT_TRUE(sdl->readPixels(shot));
    return shot;
  }
  // Every shot a render test takes is compared with its golden.
  static void expectGolden(const engine::Image& shot, const std::string& name) {
    expectMatchesGolden(shot, name);
  }
  engine::SdlBackend* sdl = nullptr;
};

}  // namespace GameTestSupport
