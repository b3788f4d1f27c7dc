/*
 * Checks the animation manager against a catalogue of frame orders and delays written out by hand.
 * Most tests register tiny frames under the catalogue's names, so the order can be checked without
 * the real sheets; the last one loads the baked sheets and compares them with the same catalogue.
 * In both cases frames are compared by pointer with what the frame cache holds under the expected
 * name. The frame and animation caches are shared by the whole process, so they are emptied around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/shell/AnimationManager.h"
#include "engine/actions/Animate.h"
#include "engine/backend/Image.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "game/support/GameTestSupport.h"

namespace {

struct Expected {
  int id;
  std::vector<std::string> frames;
  float delay;
};

// The order may repeat numbers: "v_ball_" with 1, 2, 3, 2 gives four names, of which the second
// and fourth are both v_ball_2.png.
std::vector<std::string> numbered(const std::string& prefix, std::vector<int> order) {
  std::vector<std::string> names;
  for (int n : order) names.push_back(prefix + std::to_string(n) + ".png");
  return names;
}

// The catalogue: frame order and delay of every animation id.
std::vector<Expected> catalogue() {
  // Repeats count as frames of their own, so they add to both the frame count and the duration.
  return {
      {0, numbered("line", {1, 2, 3, 4}), 0.1f},
      {1, numbered("lightning", {1, 2, 3, 4}), 0.05f},
      {2, numbered("v_ball_", {1, 2, 3, 2}), 0.1f},
      {3, numbered("c_ball_", {1, 2, 3}), 0.1f},
      {4,
       numbered("f_anim_", {1, 2, 1, 2, 1, 2, 3, 4, 5, 6, 7, 6, 7, 8, 7, 9, 7, 6, 7, 6, 4, 3, 1, 10, 1, 11}),
       0.15f},
      {5, numbered("c_anim_", {1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 0.15f},
      {6, numbered("spitfire_", {1, 2, 3, 4, 5, 4, 5, 4, 5, 3}), 0.25f},
      {7, numbered("fire_", {1, 2, 3, 4, 2, 3}), 0.1f},
      {8, numbered("m_ball_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 0.15f},
      {9, numbered("petlovely_", {1, 2, 3, 4, 5, 6, 2}), 0.05f},
      {10, numbered("petevil_", {1, 2, 3, 2, 1, 4, 5, 6, 2}), 0.15f},
  };
}

class AnimationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager builds from cached frames, so leftovers of another test could fill in for
    // missing ones.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AnimationCache::getInstance()->removeAllAnimations();
  }
  void TearDown() override {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AnimationCache::getInstance()->removeAllAnimations();
    // Comes after the caches are emptied, so objects held just by the pool and the caches can go.
    engine::AutoreleasePool::instance().clear();
  }

  // Registers a distinct tiny frame under every name of the catalogue.
  static void addAllFrames() {
    engine::Image image;
    // A failed ASSERT returns from this helper only; the calling test still goes on.
    ASSERT_TRUE(image.initWithColor(4, 4, engine::Color4B{255, 255, 255, 255}));
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    ASSERT_NE(texture, nullptr);
    for (const Expected& e : catalogue()) {
      for (const std::string& name : e.frames) {
        // Names recur within an order; registering each once keeps a single frame object per name.
        if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) continue;
        // All frames share one texture and one rectangle, so only the identity of the object tells
        // them apart.
        engine::SpriteFrame* frame =
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 4, 4));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
      }
    }
  }

  static void expectCatalogue() {
    AnimationManager* manager = AnimationManager::shareAnimationManager();
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const Expected& e : catalogue()) {
      engine::Animation* animation = manager->getAnimation(e.id);
      ASSERT_NE(animation, nullptr) << e.id;
      // Animations are cached under their id written as text, which is why "4" works as a name
      // further down.
      EXPECT_EQ(animation, engine::AnimationCache::getInstance()->animationByName(std::to_string(e.id)));
      EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), e.delay) << e.id;
      // The sizes must agree before the loop indexes both lists.
      ASSERT_EQ(animation->getFrames().size(), e.frames.size()) << e.id;
      for (size_t i = 0; i < e.frames.size(); ++i) {
        EXPECT_EQ(animation->getFrames()[i], frames->spriteFrameByName(e.frames[i]))
            << e.id << " frame " << i;
      }
    }
  }
};

TEST_F(AnimationManagerTest, BuildsEveryAnimationInItsFrameOrder) {
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir() + "/game");  // no sheets here
  addAllFrames();
  ASSERT_TRUE(AnimationManager::shareAnimationManager()->initAnimationMap());
  expectCatalogue();

  engine::Animate* failDragon = AnimationManager::shareAnimationManager()->createAnimate(4);
  ASSERT_NE(failDragon, nullptr);
  EXPECT_EQ(failDragon->getAnimation()->getFrames().size(), 26u);
  // 26 frames of 0.15 seconds each make 3.9 seconds; the tolerance allows for float rounding.
  EXPECT_NEAR(failDragon->getDuration(), 3.9f, 1e-4f);
  EXPECT_NE(AnimationManager::shareAnimationManager()->createAnimate("4"),
            failDragon);  // a new action each time
}

TEST_F(AnimationManagerTest, UnknownIdOrNameGivesNoAction) {
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir() + "/game");
  addAllFrames();
  AnimationManager* manager = AnimationManager::shareAnimationManager();
  manager->initAnimationMap();
  // Ids run from 0 to 10, so 11 is the first one past the end and -1 lies just below the start.
  EXPECT_EQ(manager->createAnimate(11), nullptr);
  EXPECT_EQ(manager->createAnimate(-1), nullptr);
  // "fire" begins some frame names, but an animation is found by its id text, not by its frames.
  EXPECT_EQ(manager->createAnimate("fire"), nullptr);
  EXPECT_EQ(manager->getAnimation(11), nullptr);
}

TEST_F(AnimationManagerTest, MissingFramesAreSkippedWithALogLine) {
  GameTestSupport::useResourceRoot(GameTestSupport::testDataDir() + "/game");
  addAllFrames();
  engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("fire_4.png");
  // These six numbers cover the whole order of id 10, so nothing is left to build it from.
  for (const std::string& name : numbered("petevil_", {1, 2, 3, 4, 5, 6})) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
  }
  AnimationManager* manager = AnimationManager::shareAnimationManager();  // the first call builds too
  // Capturing starts after the manager has been fetched, so lines logged by a first build are not
  // counted with those of the call below.
  GameTestSupport::LogCapture log;
  manager->initAnimationMap();
  ASSERT_NE(manager->getAnimation(7), nullptr);
  // Id 7 lists six frames and fire_4.png once among them, so five remain and one line is logged.
  EXPECT_EQ(manager->getAnimation(7)->getFrames().size(), 5u);
  EXPECT_EQ(log.count("fire_4.png"), 1);
  EXPECT_EQ(manager->getAnimation(10), nullptr);  // no frame at all: no animation, no action
  EXPECT_EQ(manager->createAnimate(10), nullptr);
}

TEST_F(AnimationManagerTest, BakedSheetsHoldEveryFrame) {
  for (const char* sheet : AnimationManager::kSheets) {
    // Checked before anything is loaded, so one absent sheet skips the test instead of failing it.
    if (!GameTestSupport::hasBakedFile(sheet)) GTEST_SKIP() << "assets not baked: " << sheet;
  }
  GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
  AnimationManager* manager = AnimationManager::shareAnimationManager();
  GameTestSupport::LogCapture log;
  ASSERT_TRUE(manager->initAnimationMap());
  // The message after << is evaluated only when the check fails, so front is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  // No frames were added by hand here, so each one must have come from the sheets.
  expectCatalogue();
}

}  // namespace
