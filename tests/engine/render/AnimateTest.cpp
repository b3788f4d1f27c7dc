/*
 * Steps an animation action by hand over a sprite and checks which frame is showing. Three of the
 * fixture's four frames form the animation and the fourth is the sprite's original, so a restored
 * frame can't be mistaken for an animated one. Tests start the action on a target before stepping
 * it, then stop it to see what stays.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/actions/Animate.h"
#include "engine/resources/Animation.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using testing::solidTexture;

class AnimateTest : public testing::RecordingBackend {
 protected:
  void SetUp() override {
    RecordingBackend::SetUp();
    Texture2D* tex = solidTexture(64, 16);
    for (int i = 0; i < 4; ++i)
      frames.push_back(SpriteFrame::createWithTexture(tex, Rect(i * 16.f, 0, 16, 16)));
    sprite = Sprite::createWithSpriteFrame(frames[3]);
  }
  Animation* animation(unsigned loops, bool restore) {
    Animation* a = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f, loops);
    a->setRestoreOriginalFrame(restore);
    return a;
  }
  // Index of the frame shown, -1 for none of them.
  int shown() const {
    for (size_t i = 0; i < frames.size(); ++i)
      if (sprite->isFrameDisplayed(frames[i])) return static_cast<int>(i);
    return -1;
  }
  std::vector<SpriteFrame*> frames;
  Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameAtItsTimeAcrossLoops) {
  RefPtr<Animate> animate = Animate::create(animation(2, false));
  // Three frames of 0.1 seconds, played twice.
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
  animate->startWithTarget(sprite);
  // The 0.05 step shifts the later readings to the middle of a frame, clear of its boundaries. The
  // fifth step reaches 0.35, past the first loop's 0.3, so frame 0 returns; the last reaches 0.65,
  // past the end, and holds frame 2.
  const struct {
    float dt;
    int frame;
  } steps[] = {{0.0f, 0}, {0.05f, 0}, {0.1f, 1}, {0.1f, 2}, {0.1f, 0}, {0.1f, 1}, {0.1f, 2}, {0.1f, 2}};
  for (const auto& s : steps) {
    animate->step(s.dt);
    EXPECT_EQ(shown(), s.frame) << "after " << animate->getElapsed();
  }
  EXPECT_TRUE(animate->isDone());
  animate->stop();
  EXPECT_EQ(shown(), 2) << "no restore asked: the last frame stays";
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAskedEvenIfStoppedEarly) {
  RefPtr<Animate> animate = Animate::create(animation(1, true));
  animate->startWithTarget(sprite);
  animate->step(0.15f);
  EXPECT_EQ(shown(), 1);
  animate->stop();
  EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, ReverseClonesAndNonSpriteTargets) {
  RefPtr<Animate> backwards = Animate::create(animation(1, false))->reverse();
  backwards->startWithTarget(sprite);
  // A step of zero is enough to show the first frame, which is frame 2 in reverse.
  backwards->step(0);
  EXPECT_EQ(shown(), 2);
  RefPtr<Animate> copy = backwards->clone();
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.3f);

  Node* plain = Node::create();
  // A plain node has no frame to change, but the action must still run out its 0.3 seconds.
  copy->startWithTarget(plain);
  copy->step(0.5f);  // only waits
  EXPECT_TRUE(copy->isDone());
  copy->stop();
  EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
