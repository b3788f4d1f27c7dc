#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace engine {

inline Image solid(int w, int h, Color4B c) {
  Image image;
  image.initWithColor(w, h, c);
  return image;
}

// A design-space rectangle as two triangles.
inline void drawRect(Backend& backend, TextureHandle tex, Rect r, Color4B color, BlendMode blend) {
  const Vertex v[4] = {{r.getMinX(), r.getMinY(), color, 0, 1},
                       {r.getMaxX(), r.getMinY(), color, 1, 1},
                       {r.getMinX(), r.getMaxY(), color, 0, 0},
                       {r.getMaxX(), r.getMaxY(), color, 1, 0}};
  const int idx[6] = {0, 1, 2, 2, 1, 3};
  backend.drawTriangles(tex, v, 4, idx, 6, blend);
}

// On a 64 x 96 frame: a backdrop, an additive spark and a turned picture; two of them move far
// apart. The frame with the moves must redraw two small rectangles only, and come out as the
// same frame drawn whole, within `tolerance` levels a channel; a frame that changed nothing is
// not shown. (Pictures drawn at their own size and turned ones: stretched copies are sampled
// from the clip's edge, so there a redrawn part may differ from a whole frame by a level or two.)
inline void expectPartialFramesMatchWholeFrames(SdlBackend& sdl, int tolerance) {
  SdlBackend* backend = &sdl;
  auto frame = [&] {
    Image shot;
    EXPECT_TRUE(backend->readPixels(shot));
    return shot;
  };
  const unsigned long before = backend->presentedFrames();

  backend->setViewTransform(1, 1, Vec2(0, 0));  // one design point per pixel
  Image picture;
  picture.initWithColor(64, 96, Color4B(0, 0, 0, 255));
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, Color4B(x * 4, y * 2, 128, 255));
  const TextureHandle back = backend->createTexture(picture, PixelFormat::RGB565);
  const TextureHandle spark =
      backend->createTexture(solid(8, 8, Color4B(250, 120, 30, 160)), PixelFormat::RGBA8888);
  auto turned = [&](float cx, float cy, float degrees) {
    const float r = degrees * 3.14159265f / 180, c = std::cos(r) * 9, s = std::sin(r) * 9;
    const Color4B white(255, 255, 255, 255);
    const Vertex v[4] = {{cx - c + s, cy - s - c, white, 0, 1},
                         {cx + c + s, cy + s - c, white, 1, 1},
                         {cx - c - s, cy - s + c, white, 0, 0},
                         {cx + c - s, cy + s + c, white, 1, 0}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    backend->drawTriangles(spark, v, 4, idx, 6, BlendMode::Normal);
  };
  auto drawScene = [&](float degrees, float sparkX = 50) {
    backend->beginFrame(Color4B(10, 20, 30, 255));
    drawRect(*backend, back, Rect(0, 0, 64, 96), Color4B(255, 255, 255, 255), BlendMode::Normal);
    drawRect(*backend, spark, Rect(sparkX, 80, 8, 8), Color4B(255, 255, 255, 255), BlendMode::Additive);
    turned(20, 30, degrees);
    backend->endFrame();
  };
  drawScene(10);
  EXPECT_EQ(backend->presentedFrames(), before + 1);
  drawScene(10);
  EXPECT_EQ(backend->presentedFrames(), before + 1) << "an unchanged frame is shown again";

  // Two changes far apart: two small rectangles, not one across the frame.
  drawScene(27, 53);
  EXPECT_EQ(backend->presentedFrames(), before + 2);
  EXPECT_LT(backend->lastRedrawnPixels(), 64 * 96 / 4) << "the whole frame was drawn";
  const Image partial = frame();
  backend->invalidate();
  drawScene(27, 53);
  EXPECT_EQ(backend->lastRedrawnPixels(), 64 * 96);
  const Image whole = frame();
  int differing = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 64; ++x) {
      const Color4B a = partial.pixelAt(x, y), b = whole.pixelAt(x, y);
      differing += std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                   std::abs(a.b - b.b) > tolerance;
    }
  EXPECT_EQ(differing, 0);
}

}  // namespace engine
