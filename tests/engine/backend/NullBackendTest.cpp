/*
 * Exercises the backend that draws nothing: it keeps texture sizes, counts draw calls, can record
 * them, and hands back events queued by the test. Each test builds its own backend, so handles and
 * counts start afresh. Draw counts become readable at endFrame, so a check of them has to follow
 * the end of the frame.
 */
#include <gtest/gtest.h>

#include "engine/backend/Image.h"
#include "engine/backend/null/NullBackend.h"

namespace engine {
namespace {

TEST(NullBackend, KeepsTextureSizesAndHandsOutFreshHandles) {
  NullBackend backend;
  EXPECT_TRUE(backend.isHeadless());
  EXPECT_EQ(backend.frameSize(), Size(640, 960));
  Image a, b;
  ASSERT_TRUE(a.initWithColor(3, 5, Color4B(1, 2, 3, 4)));
  ASSERT_TRUE(b.initWithColor(7, 2, Color4B(1, 2, 3, 4)));
  const TextureHandle ha = backend.createTexture(a, PixelFormat::RGBA8888);
  const TextureHandle hb = backend.createTexture(b, PixelFormat::RGB565);
  EXPECT_NE(ha, 0u);
  // Handles grow with each texture, whatever its size or format.
  EXPECT_GT(hb, ha);
  EXPECT_EQ(backend.textureSize(ha), Size(3, 5));
  backend.destroyTexture(ha);
  EXPECT_EQ(backend.textureSize(ha), Size());
  // A handle is never reused, so a stale one cannot reach a new texture.
  EXPECT_GT(backend.createTexture(a, PixelFormat::RGBA8888), hb);
  // Three textures were created and one destroyed, which leaves two.
  EXPECT_EQ(backend.liveTextureCount(), 2);
}

TEST(NullBackend, CountsAndRecordsTheCallsOfTheLastFrame) {
  NullBackend backend(Size(320, 480));
  EXPECT_EQ(backend.frameSize(), Size(320, 480));
  backend.setRecording(true);
  const Vertex v[3] = {{0, 0, {}, 0, 0}, {1, 0, {}, 1, 0}, {0, 1, {}, 0, 1}};
  const int idx[3] = {0, 1, 2};
  backend.beginFrame(Color4B(0, 0, 0, 255));
  backend.drawTriangles(7, v, 3, idx, 3, BlendMode::Additive);
  // Handle 0 names no texture, yet the draw still counts: with the textured one before it the
  // frame has two calls.
  backend.drawTriangles(0, v, 3, idx, 3, BlendMode::Normal);
  backend.drawTriangles(7, v, 0, idx, 0, BlendMode::Normal);  // empty: no call
  EXPECT_EQ(backend.drawCallsLastFrame(), 0) << "published at the end of the frame";
  backend.endFrame();
  EXPECT_EQ(backend.drawCallsLastFrame(), 2);
  ASSERT_EQ(backend.recordedCalls().size(), 2u);
  EXPECT_EQ(backend.recordedCalls()[0].texture, 7u);
  EXPECT_EQ(backend.recordedCalls()[0].blend, BlendMode::Additive);
  EXPECT_EQ(backend.recordedCalls()[0].vertices.size(), 3u);

  backend.beginFrame(Color4B(0, 0, 0, 255));
  backend.endFrame();
  // An empty frame replaces the earlier count and records instead of adding to them.
  EXPECT_EQ(backend.drawCallsLastFrame(), 0);
  EXPECT_TRUE(backend.recordedCalls().empty());
  Image shot;
  // There are no pixels to read, so the call reports failure.
  EXPECT_FALSE(backend.readPixels(shot));
}

TEST(NullBackend, HandsOutQueuedEventsInOrder) {
  NullBackend backend;
  BackendEvent e;
  // An empty queue returns false, here and after both events are taken.
  EXPECT_FALSE(backend.pollEvent(e));
  BackendEvent down;
  down.type = BackendEvent::Type::TouchDown;
  down.windowPoint = Vec2(10, 20);
  BackendEvent back;
  back.type = BackendEvent::Type::BackKey;
  backend.queueEvent(down);
  backend.queueEvent(back);
  ASSERT_TRUE(backend.pollEvent(e));
  EXPECT_EQ(e.type, BackendEvent::Type::TouchDown);
  EXPECT_EQ(e.windowPoint, Vec2(10, 20));
  ASSERT_TRUE(backend.pollEvent(e));
  EXPECT_EQ(e.type, BackendEvent::Type::BackKey);
  EXPECT_FALSE(backend.pollEvent(e));
}

}  // namespace
}  // namespace engine
