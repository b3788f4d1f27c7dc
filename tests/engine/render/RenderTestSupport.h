#pragma once

#include <memory>
#include <vector>

#include "engine/backend/Image.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/Texture2D.h"
#include "tests/engine/LogCapture.h"

namespace engine::testing {

// A recording null backend installed for one test; textures made during the test die with the
// pool before the backend goes.
class RecordingBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<NullBackend>();
    backend->setRecording(true);
    null = backend.get();
    setBackend(std::move(backend));
  }
  void TearDown() override {
    AutoreleasePool::instance().clear();
    setBackend(nullptr);
  }
  // Runs `draw` as one frame and returns its calls.
  template <typename F>
  const std::vector<NullBackend::DrawCall>& frame(F draw) {
    null->beginFrame(Color4B(0, 0, 0, 255));
    draw(*null);
    null->endFrame();
    return null->recordedCalls();
  }
  NullBackend* null = nullptr;
};

// A w x h texture whose pixels come from `colour(x, y)`.
template <typename F>
Texture2D* makeTexture(int w, int h, F colour) {
  Image image;
  image.initWithColor(w, h, Color4B(0, 0, 0, 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, colour(x, y));
  return Texture2D::createWithImage(image, PixelFormat::RGBA8888);
}

inline Texture2D* solidTexture(int w, int h, Color4B c = Color4B(255, 255, 255, 255)) {
  return makeTexture(w, h, [c](int, int) { return c; });
}

}  // namespace engine::testing
