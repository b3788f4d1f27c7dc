/*
 * Runs a BallsContainer inside live engine singletons without waiting for real time. SetUp loads
 * the shared caches and starts an empty scene. A test then builds a level, hands it to makeField,
 * and moves the game on with frames or seconds, because nothing advances between those calls.
 * Touches go straight to the field's handlers, and results are read back from the listener's
 * lists, the ball list and the audio log. TearDown undoes the shared state so the next test starts
 * afresh.
 */
#pragma once

// A real play field, headless: the baked sheets and shapes, a running scene, the field at
// (320, 400) so field points are scene points, crafted levels and fingers.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/field/Ball.h"
#include "Classes/field/BallsContainer.h"
#include "Classes/field/BallsContainerListener.h"
#include "Classes/field/GB2ShapeCache.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/shell/AnimationManager.h"
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "game/support/GameTestSupport.h"

namespace fieldtest {

// Records what the field reports.
class Listener : public BallsContainerListener {
 public:
  void onUpdateScore(int s) override { scores.push_back(s); }
  void onUpdateChains(int c) override { chains.push_back(c); }
  void onUpdateTimes(int t) override { times.push_back(t); }
  // Goods and end reports are dropped here; a test that needs them installs its own listener after
  // makeField, as the fixture in FieldTwoKit.h does.
  void onUpdateCollectGoods(int, int, int, const engine::Vec2&) override {}
  void onUpdateGameState(int, int, int, int, int, int, int) override {}
  std::vector<int> scores, chains, times;
};

// Loads what the field needs; other tests may clear the caches, so it checks every time.
inline bool loadFieldResources() {
  // If one of these is missing, the function returns false before touching any cache, and SetUp
  // skips the test.
  const char* needed[] = {"image/ball_all.plist",  "image/ballsshape.plist", "map/mapshapes.plist",
                          "image/lineshape.plist", "image/eggshape.plist",   "image/rockshape.plist"};
  for (const char* f : needed) {
    if (!GameTestSupport::hasBakedFile(f)) return false;
  }
  // A backend that is already installed stays in place.
  if (!engine::currentBackend()) engine::setBackend(std::make_unique<engine::NullBackend>());
  GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (!frames->spriteFrameByName("ball_1.png") || !frames->spriteFrameByName("line1.png")) {
    AnimationManager::shareAnimationManager()->initAnimationMap();
    frames->addSpriteFramesWithFile("image/ball_all.plist");
  }
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  // One missing marker shape is enough to load the whole list again.
  if (!shapes->hasShape("ball_1") || !shapes->hasShape("map_1") || !shapes->hasShape("line1")) {
    for (const char* f : {"map/mapshapes.plist", "image/ballsshape.plist", "image/lineshape.plist",
                          "image/crystalshape.plist", "image/eggshape.plist", "image/rockshape.plist",
                          "image/petshape.plist"}) {
      shapes->addShapesWithFile(f);
    }
  }
  return shapes->hasShape("ball_1") && shapes->hasShape("map_1");
}

class FieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!loadFieldResources()) GTEST_SKIP() << "baked sheets and shapes are missing";
    // The fixed seed makes random choices repeat from run to run; a test may seed again before
    // opening its field.
    engine::Random::seed(1);
    engine::Director::getInstance()->reset();
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene.get());
    // The audio engine outlives a test, so without this playCount would include sounds of earlier
    // tests.
    engine::AudioEngine::getInstance()->clearPlayedEffects();
  }

  void TearDown() override {
    // The field was given the address of the listener member, which is destroyed before field and
    // scene because it is declared last. Both references are therefore let go here, while the
    // listener still exists.
    field = nullptr;
    scene = nullptr;
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::instance().clear();
  }

  // A level in the wide tub with no refill; still = no gravity, so crafted layouts stay put.
  static LevelBean* level(int balls = 0, std::vector<int> colours = {0, 1, 2, 3, 4}) {
    LevelBean* l = LevelBean::create();
    l->setLevelNum(1);
    l->setLevelMode("classic chains");
    l->setLevelMap("map_1");
    l->setBallsColorType(std::move(colours));
    l->setBallsCount(balls);
    l->setLimitChains(20);
    l->setMinDropRange(60);
    l->setMaxDropRange(580);
    l->setDropHeight(700);
    return l;
  }

  // Listener and gravity are set before setLevel, so they already apply while the level is being
  // laid out. A second call only replaces the reference: remove the earlier field from the scene
  // first, or it keeps running beside the new one.
  BallsContainer* makeField(LevelBean* l, bool still = true) {
    field = BallsContainer::create();
    EXPECT_NE(field.get(), nullptr);
    field->setPosition(engine::Vec2(320, 400));
    scene->addChild(field.get());
    field->setBallsContainerListener(&listener);
    if (still) field->getWorld()->SetGravity(b2Vec2(0, 0));
    field->setLevel(l);
    return field.get();
  }

  // Lets the start banner run out so play has begun.
  void startPlay() {
    // 100 frames are about 1.67 s of game time.
    frames(100);
    ASSERT_TRUE(field->isStarted());
  }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->tick(1.0f / 60.0f);
  }
  // Rounds to the nearest whole frame: 0.95 s gives 57 frames.
  static void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

  // Must come before move or up, which reuse this finger. They reach the field even when claimed
  // is false.
  void down(const engine::Vec2& p) {
    finger = engine::Touch::create(0, p);
    claimed = field->onTouchBegan(finger.get());
  }
  void move(const engine::Vec2& p) {
    finger->setLocation(p);
    field->onTouchMoved(finger.get());
  }
  void up() { field->onTouchEnded(finger.get()); }
  void tap(const engine::Vec2& p) {
    down(p);
    up();
  }

  // A ball that keeps its place and angle.
  static Ball* pin(Ball* b, float angleDegrees = 0) {
    // Only the angle changes, converted to radians: 90 degrees become about 1.571. The ball stays
    // put only while nothing pushes it, so use it in a still field.
    if (b && b->getBody())
      b->getBody()->SetTransform(b->getBody()->GetPosition(), angleDegrees * 0.017453292f);
    return b;
  }

  int ballCount() const { return static_cast<int>(field->ballsInBodyOrder().size()); }
  int countType(int type) const {
    int n = 0;
    for (const BallRef& b : field->ballsInBodyOrder()) n += b->getBallType() == type;
    return n;
  }
  // Returns the first match in body order, or null when there is none.
  Ball* firstOfType(int type) const {
    for (const BallRef& b : field->ballsInBodyOrder()) {
      if (b->getBallType() == type) return b.get();
    }
    return nullptr;
  }
  int playCount(const std::string& file) const {
    int n = 0;
    for (const auto& f : engine::AudioEngine::getInstance()->playedEffects()) n += f == file;
    return n;
  }

  engine::RefPtr<engine::Scene> scene;
  engine::RefPtr<BallsContainer> field;
  engine::RefPtr<engine::Touch> finger;
  bool claimed = false;
  Listener listener;
};

}  // namespace fieldtest
