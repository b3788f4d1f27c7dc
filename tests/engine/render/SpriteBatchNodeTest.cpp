/*
 * Checks how a batch node merges sprites that share its texture into one draw call, and when it
 * has to split that call. The tests build a small tree under the fixture's batch with addBall,
 * then drawBatch visits it in one frame and the recorded quads are compared. Each quad takes four
 * vertices and six indices, so buffer sizes tell how many sprites were drawn.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::solidTexture;

class SpriteBatchNodeTest : public testing::RecordingBackend {
 protected:
  void SetUp() override {
    RecordingBackend::SetUp();
    sheet = solidTexture(64, 64);
    batch = SpriteBatchNode::createWithTexture(sheet, 60);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use batch without
    // checking it.
    ASSERT_TRUE(batch);
  }
  Sprite* addBall(Node* parent, float x, int z = 0) {
    Sprite* s = Sprite::createWithTexture(sheet, Rect(0, 0, 16, 16));
    s->setPosition(x, 0);
    parent->addChild(s, z);
    return s;
  }
  const std::vector<NullBackend::DrawCall>& drawBatch() {
    return frame([&](Backend& b) { batch->visit(b, AffineTransform::identity()); });
  }
  // Plain pointers are enough here: the autorelease pool is not cleared until TearDown.
  Texture2D* sheet = nullptr;
  SpriteBatchNode* batch = nullptr;
};

TEST_F(SpriteBatchNodeTest, DrawsChildrenAndGrandchildrenInOneCallInDrawingOrder) {
  Sprite* a = addBall(batch, 100);
  addBall(batch, 200, -1);
  addBall(batch, 300);
  Sprite* cover = addBall(a, 8);  // a sprite child of a batched sprite
  batch->setPosition(1000, 0);
  const auto& calls = drawBatch();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].texture, sheet->getHandle());
  ASSERT_EQ(calls[0].vertices.size(), 16u);
  ASSERT_EQ(calls[0].indices.size(), 24u);
  // z -1 first, then 100, its child (centred on a's left edge + 8), 300; all moved with the batch.
  const float lefts[4] = {1192, 1092, 1092, 1292};
  for (int q = 0; q < 4; ++q) EXPECT_NEAR(calls[0].vertices[q * 4].x, lefts[q], 1e-3) << q;
  // Indices count from the start of the shared vertex buffer, so the second quad begins at vertex
  // 4, not 0.
  EXPECT_EQ(calls[0].indices[6], 4);

  cover->setVisible(false);
  EXPECT_EQ(drawBatch()[0].vertices.size(), 12u);
  a->setVisible(false);
  EXPECT_EQ(drawBatch()[0].vertices.size(), 8u) << "a hidden sprite hides its children";
}

TEST_F(SpriteBatchNodeTest, RefusesChildrenItCannotDraw) {
  LogCapture log;
  // One child has a foreign texture and the other is no sprite; each is turned away with one log
  // line.
  batch->addChild(Sprite::createWithTexture(solidTexture(4, 4)));
  batch->addChild(Node::create());
  EXPECT_EQ(batch->getChildrenCount(), 0u);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(drawBatch().empty());
}

TEST_F(SpriteBatchNodeTest, OtherBlendsTexturesAndNodesDeeperDownSplitTheCallInOrder) {
  Sprite* a = addBall(batch, 100);
  Sprite* glow = addBall(a, 0, 1);
  glow->setBlendMode(BlendMode::Additive);
  // A foreign texture is refused for a direct child but accepted further down, where it costs a
  // call of its own.
  Sprite* halo = Sprite::createWithTexture(solidTexture(4, 4));
  a->addChild(halo, 2);
  a->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 10, 10), 3);
  addBall(batch, 200);
  addBall(batch, 300);
  const auto& calls = drawBatch();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].blend, BlendMode::Normal);
  EXPECT_EQ(calls[1].blend, BlendMode::Additive);
  EXPECT_EQ(calls[2].texture, halo->getTexture()->getHandle());
  EXPECT_EQ(calls[3].texture, 0u) << "the colour layer draws itself";
  EXPECT_EQ(calls[4].texture, sheet->getHandle());
  EXPECT_EQ(calls[4].vertices.size(), 8u) << "the rest batch again";
}

TEST_F(SpriteBatchNodeTest, MissingPictureGivesNull) {
  LogCapture log;
  EXPECT_EQ(SpriteBatchNode::create("image/no_sheet.png", 10), nullptr);
  EXPECT_EQ(log.countContaining("no_sheet.png"), 1u);
  EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr, 10), nullptr);
}

}  // namespace
}  // namespace engine
