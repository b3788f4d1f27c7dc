/*
 * Checks the single quad a sprite sends to the backend: corner positions, texture coordinates,
 * colour and blend mode, and how the sprite changes picture. Most tests build a sprite from a
 * plain generated texture, draw it through drawOnce and compare corners with expectCorner.
 * Vertices come in the order bottom-left, bottom-right, top-left, top-right, and v grows
 * downwards, so the bottom edge of a whole texture has v = 1. The rest cover creation from missing
 * or null sources and lookup through the shared frame cache.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::solidTexture;

class SpriteTest : public testing::RecordingBackend {
 protected:
  // Draws the node tree once and returns the only call it made.
  NullBackend::DrawCall drawOnce(Node* root) {
    // The call is returned by value, so it stays valid after later frames. A wrong count does not
    // stop the test, hence the default call when nothing was drawn, which avoids reading the front
    // of an empty list.
    const auto& calls = frame([&](Backend& b) { root->visit(b, AffineTransform::identity()); });
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? NullBackend::DrawCall() : calls.front();
  }
};

// Positions are in pixels and allow 1e-3; texture coordinates run from 0 to 1, so they get the
// tighter 1e-4.
void expectCorner(const Vertex& v, float x, float y, float u, float vv) {
  EXPECT_NEAR(v.x, x, 1e-3);
  EXPECT_NEAR(v.y, y, 1e-3);
  EXPECT_NEAR(v.u, u, 1e-4);
  EXPECT_NEAR(v.v, vv, 1e-4);
}

TEST_F(SpriteTest, DrawsItsQuadWithTheWholeNestedTransform) {
  Texture2D* tex = solidTexture(64, 32);
  Sprite* sprite = Sprite::createWithTexture(tex);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  // A parent at (300, 300), scaled by 2 and turned 90 degrees clockwise; the sprite 10 to its right.
  Node* parent = Node::create();
  parent->setPosition(300, 300);
  parent->setScale(2);
  parent->setRotation(90);
  sprite->setPosition(10, 0);
  parent->addChild(sprite);
  const auto call = drawOnce(parent);
  EXPECT_EQ(call.texture, tex->getHandle());
  ASSERT_EQ(call.vertices.size(), 4u);
  // Two triangles share the diagonal between vertices 1 and 2 and together cover the quad.
  EXPECT_EQ(call.indices, (std::vector<int>{0, 1, 2, 2, 1, 3}));
  // Sprite-local (-32, -16) about its centre lands at parent (-22, -16); turned clockwise that
  // is (-16, 22), doubled (-32, 44), placed at (268, 344).
  expectCorner(call.vertices[0], 268, 344, 0, 1);
  // Worked the same way: parent (42, -16) turns to (-16, -42), doubles to (-32, -84) and lands at
  // (268, 216).
  expectCorner(call.vertices[1], 268, 216, 1, 1);  // local (+32, -16)
  expectCorner(call.vertices[2], 332, 344, 0, 0);  // local (-32, +16)
  expectCorner(call.vertices[3], 332, 216, 1, 0);
}

TEST_F(SpriteTest, TextureRectsFlipsAndTrimmedFrames) {
  Texture2D* tex = solidTexture(64, 32);
  const struct {
    const char* name;
    bool flipX, flipY;
    float u0, u1, v0, v1;  // u at left/right, v at bottom/top
  } cases[] = {
      {"plain", false, false, 0.25f, 0.75f, 0.75f, 0.25f},
      {"flip x", true, false, 0.75f, 0.25f, 0.75f, 0.25f},
      {"flip y", false, true, 0.25f, 0.75f, 0.25f, 0.75f},
      {"both", true, true, 0.75f, 0.25f, 0.25f, 0.75f},
  };
  // The rect spans x 16 to 48 of 64 and y 8 to 24 of 32, which gives u from 0.25 to 0.75 and v
  // from 0.25 at the top to 0.75 at the bottom. A flip swaps texture coordinates only; the corners
  // stay at (0, 0) and (32, 16) in all four cases.
  for (const auto& c : cases) {
    Sprite* sprite = Sprite::createWithTexture(tex, Rect(16, 8, 32, 16));
    sprite->setAnchorPoint(Vec2());
    sprite->setFlipX(c.flipX);
    sprite->setFlipY(c.flipY);
    const auto call = drawOnce(sprite);
    ASSERT_EQ(call.vertices.size(), 4u) << c.name;
    expectCorner(call.vertices[0], 0, 0, c.u0, c.v0);
    expectCorner(call.vertices[3], 32, 16, c.u1, c.v1);
  }

  // A trimmed picture: 20 x 10 pixels of a 40 x 40 original, 5 right of and 5 below its centre.
  SpriteFrame* trimmed =
      SpriteFrame::createWithTexture(tex, Rect(0, 0, 20, 10), false, Vec2(5, -5), Size(40, 40));
  Sprite* sprite = Sprite::createWithSpriteFrame(trimmed);
  // The size is that of the untrimmed original, so trimming does not move the anchor or change the
  // layout.
  EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
  sprite->setAnchorPoint(Vec2());
  auto call = drawOnce(sprite);
  // The left edge is (40 - 20) / 2 + 5 = 15 and the bottom is (40 - 10) / 2 - 5 = 10. The region
  // is 10 pixels high in a texture of 32, so its lower edge has v = 10 / 32.
  expectCorner(call.vertices[0], 15, 10, 0, 10.f / 32);
  sprite->setFlipX(true);  // the offset mirrors with the picture
  call = drawOnce(sprite);
  // With the offset negated the left edge is (40 - 20) / 2 - 5 = 5.
  EXPECT_NEAR(call.vertices[0].x, 5, 1e-3);

  // Stored turned clockwise: the picture's top-left is the sheet region's top-right.
  SpriteFrame* rotated = SpriteFrame::createWithTexture(tex, Rect(0, 0, 16, 8), true, Vec2(), Size(16, 8));
  sprite = Sprite::createWithSpriteFrame(rotated);
  EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
  call = drawOnce(sprite);
  // The rect gives the upright size, 16 x 8, but the region in the sheet is 8 wide and 16 high.
  // That is why u reaches 8 / 64 and v reaches 16 / 32.
  expectCorner(call.vertices[2], -8, 4, 8.f / 64, 0);         // top-left
  expectCorner(call.vertices[0], -8, -4, 0, 0);               // bottom-left
  expectCorner(call.vertices[3], 8, 4, 8.f / 64, 16.f / 32);  // top-right
}

TEST_F(SpriteTest, ColourTimesDisplayedOpacityAndBlendMode) {
  Node* parent = Node::create();
  parent->setOpacity(128);
  Sprite* sprite = Sprite::createWithTexture(solidTexture(4, 4));
  sprite->setColor(Color3B(255, 0, 10));
  sprite->setOpacity(255);
  sprite->setBlendMode(BlendMode::Additive);
  parent->addChild(sprite);
  const auto call = drawOnce(parent);
  EXPECT_EQ(call.blend, BlendMode::Additive);
  // The parent's 128 scales the sprite's 255 down to 128. Only alpha changes: the blue value of 10
  // is not multiplied.
  for (const Vertex& v : call.vertices) EXPECT_EQ(v.color, Color4B(255, 0, 10, 128));

  sprite->setVisible(false);
  EXPECT_TRUE(frame([&](Backend& b) { parent->visit(b, AffineTransform::identity()); }).empty());
  // Made visible again first, so that the zero opacity alone accounts for the missing call.
  sprite->setVisible(true);
  sprite->setOpacity(0);
  EXPECT_TRUE(frame([&](Backend& b) { parent->visit(b, AffineTransform::identity()); }).empty())
      << "a fully transparent sprite costs no call";
}

TEST_F(SpriteTest, DisplayFramesRoundTrip) {
  Texture2D* tex = solidTexture(64, 64);
  SpriteFrame* a = SpriteFrame::createWithTexture(tex, Rect(0, 0, 32, 32));
  // Both frames share one texture, so isFrameDisplayed has to tell them apart by their rects.
  SpriteFrame* b = SpriteFrame::createWithTexture(tex, Rect(32, 0, 16, 32));
  Sprite* sprite = Sprite::createWithSpriteFrame(a);
  EXPECT_TRUE(sprite->isFrameDisplayed(a));
  EXPECT_FALSE(sprite->isFrameDisplayed(b));
  // The RefPtr keeps this frame alive while the sprite shows the other one.
  RefPtr<SpriteFrame> shown = sprite->displayFrame();
  sprite->setDisplayFrame(b);
  EXPECT_TRUE(sprite->isFrameDisplayed(b));
  EXPECT_EQ(sprite->getContentSize(), Size(16, 32));
  sprite->setDisplayFrame(shown.get());
  EXPECT_TRUE(sprite->isFrameDisplayed(a));
  sprite->setDisplayFrame(nullptr);
  EXPECT_TRUE(sprite->isFrameDisplayed(a)) << "a null frame changes nothing";

  // Re-initialising a live sprite gives it the new picture and resets its flips.
  sprite->setFlipX(true);
  Texture2D* other = solidTexture(8, 8);
  ASSERT_TRUE(sprite->initWithTexture(other));
  EXPECT_EQ(sprite->getTexture(), other);
  EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
  EXPECT_FALSE(sprite->isFlipX());

  // An empty sprite takes the whole texture it is given.
  Sprite* empty = Sprite::create();
  EXPECT_EQ(empty->getContentSize(), Size());
  // Without a texture there is nothing to draw, and visiting the sprite must still work.
  EXPECT_TRUE(frame([&](Backend& bk) { empty->visit(bk, AffineTransform::identity()); }).empty());
  empty->setTexture(tex);
  EXPECT_EQ(empty->getContentSize(), Size(64, 64));
}

TEST_F(SpriteTest, MissingPicturesAndFramesGiveNullWithOneLogLine) {
  LogCapture log;
  // A source that cannot be found is reported by name, so the caller gets null and the log tells
  // which picture it was.
  EXPECT_EQ(Sprite::create("image/no_such_picture.png"), nullptr);
  EXPECT_EQ(log.countContaining("no_such_picture.png"), 1u);
  EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
  EXPECT_EQ(log.countContaining("no_such_frame.png"), 1u);
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, FramesFromTheCacheByName) {
  Texture2D* tex = solidTexture(32, 32);
  SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(8, 8, 8, 8)),
                                                  "test_ball.png");
  Sprite* sprite = Sprite::createWithSpriteFrameName("test_ball.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->getTexture(), tex);
  EXPECT_EQ(sprite->getTextureRect(), Rect(8, 8, 8, 8));
  // The cache is a singleton that the fixture's TearDown does not reset, so the test takes out its
  // own entry.
  SpriteFrameCache::getInstance()->removeSpriteFrameByName("test_ball.png");
}

}  // namespace
}  // namespace engine
