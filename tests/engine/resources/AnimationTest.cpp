/*
 * Checks how animations count and hold their frames, how the cache keeps animations by name, and
 * how a sprite frame picks its default rect. The fixture cuts two frames from one small texture.
 * Several checks read reference counts, so it matters who holds an object at each step: the
 * autorelease pool, an animation, the cache or the test itself.
 */
#include "engine/resources/Animation.h"

#include <gtest/gtest.h>

#include "engine/backend/Image.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"

namespace engine {
namespace {

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Image image;
    image.initWithColor(4, 4, {0, 0, 0, 255});
    texture = Texture2D::createWithImage(image);
    a = SpriteFrame::createWithTexture(texture, Rect(0, 0, 2, 2));
    b = SpriteFrame::createWithTexture(texture, Rect(2, 2, 2, 2));
  }
  void TearDown() override {
    // The cache goes first so that it lets go of its animations, and the next test starts with an
    // empty one.
    AnimationCache::destroyInstance();
    AutoreleasePool::instance().clear();
  }

  Texture2D* texture = nullptr;
  SpriteFrame* a = nullptr;
  SpriteFrame* b = nullptr;
};

TEST_F(AnimationTest, RepeatedFramesCountTowardsTheDuration) {
  Animation* animation = Animation::createWithSpriteFrames({a, b, a, nullptr, b}, 0.15f);
  ASSERT_EQ(animation->getFrames().size(), 4u);  // the null is left out
  EXPECT_EQ(animation->getFrames()[2], a);
  // Four frames at 0.15 each; a counted null would have made it 0.75.
  EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
  EXPECT_EQ(animation->getLoops(), 1u);
  // Each appearance holds the frame: the pool's reference, plus two in the animation.
  EXPECT_EQ(a->getReferenceCount(), 3);
}

TEST_F(AnimationTest, CacheHoldsAnimationsByName) {
  AnimationCache* cache = AnimationCache::getInstance();
  Animation* first = Animation::createWithSpriteFrames({a}, 0.1f);
  Animation* second = Animation::createWithSpriteFrames({b}, 0.1f);
  cache->addAnimation(first, "4");
  cache->addAnimation(nullptr, "5");
  // Without this reference the pool clear below would destroy the second animation before it
  // reaches the cache.
  second->retain();
  AutoreleasePool::instance().clear();  // only the cache keeps `first` now
  ASSERT_EQ(cache->animationByName("4"), first);
  // Adding null under a name leaves it looking the same as a name that was never added.
  EXPECT_EQ(cache->animationByName("5"), nullptr);
  EXPECT_EQ(cache->animationByName("11"), nullptr);

  cache->addAnimation(second, "4");  // replaces and releases the first
  EXPECT_EQ(cache->animationByName("4"), second);
  cache->removeAnimationByName("4");
  EXPECT_EQ(cache->animationByName("4"), nullptr);
  // The cache's reference is gone and only the test's own remains, which the release below gives
  // up.
  EXPECT_EQ(second->getReferenceCount(), 1);
  second->release();
}

TEST(SpriteFrameTest, WholeTextureWhenTheRectIsEmpty) {
  Image image;
  image.initWithColor(6, 3, {0, 0, 0, 255});
  SpriteFrame* frame = SpriteFrame::createWithTexture(Texture2D::createWithImage(image), Rect());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getRect(), Rect(0, 0, 6, 3));
  EXPECT_EQ(frame->getOriginalSize(), Size(6, 3));
  EXPECT_EQ(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 1, 1)), nullptr);
  // There is no fixture here, so the test empties the pool itself.
  AutoreleasePool::instance().clear();
}

}  // namespace
}  // namespace engine
