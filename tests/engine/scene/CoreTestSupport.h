#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine::test {

// A backend that records what the Director asks of it and plays back queued events.
class CoreFakeBackend : public Backend {
 public:
  explicit CoreFakeBackend(Size frame) : frame_(frame) {}
  bool isHeadless() const override { return headless; }
  Size frameSize() const override { return frame_; }
  void setFrame(Size s) { frame_ = s; }
  bool pollEvent(BackendEvent& out) override {
    if (events.empty()) return false;
    out = events.front();
    events.pop_front();
    return true;
  }
  TextureHandle createTexture(const Image&, PixelFormat) override { return ++lastTexture; }
  void destroyTexture(TextureHandle) override {}
  void setViewTransform(float sx, float, Vec2 origin) override {
    viewScale = sx;
    viewOrigin = origin;
  }
  void setDrawArea(int x, int y, int w, int h) override { drawArea = {x, y, w, h}; }
  void beginFrame(Color4B) override { ++frames; }
  void drawTriangles(TextureHandle, const Vertex*, int, const int*, int, BlendMode) override { ++drawCalls; }
  void endFrame() override {}
  int drawCallsLastFrame() const override { return drawCalls; }
  bool readPixels(Image&) override { return false; }

  void push(BackendEvent::Type type, Vec2 at = {}) {
    BackendEvent e;
    e.type = type;
    e.windowPoint = at;
    events.push_back(e);
  }

  bool headless = true;
  std::deque<BackendEvent> events;
  int frames = 0;
  int drawCalls = 0;
  float viewScale = 0;
  Vec2 viewOrigin;
  struct {
    int x = 0, y = 0, w = 0, h = 0;
  } drawArea;
  TextureHandle lastTexture = 0;

 private:
  Size frame_;
};

// A clean Director around each test, with no backend unless the test installs one.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setBackend(nullptr);
    Director::getInstance()->reset();
    Director::getInstance()->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
  }
  void TearDown() override {
    Director::getInstance()->reset();
    AutoreleasePool::instance().clear();
    setBackend(nullptr);
    Director::getInstance()->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
  }
  // A running scene, so nodes added to it tick.
  Scene* runScene() {
    Scene* s = Scene::create();
    Director::getInstance()->runWithScene(s);
    return s;
  }
  static void tick(float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->tick(dt);
  }
};

// A layer that claims every touch reaching it at its priority and counts the touches begun on it:
// what sits below (or above) a widget in these tests.
class CountingTouchLayer : public Layer {
 public:
  static CountingTouchLayer* create(int priority) {
    auto* l = new CountingTouchLayer();
    l->init();
    l->setTouchPriority(priority);
    l->setTouchEnabled(true);
    l->autorelease();
    return l;
  }
  bool onTouchBegan(Touch*) override {
    ++began;
    return true;
  }
  int began = 0;
};

inline TouchDispatcher& touches() {
  return *Director::getInstance()->getTouchDispatcher();
}

// One finger down and up at `p`.
inline void tap(const Vec2& p) {
  touches().touchBegan(0, p);
  touches().touchEnded(0, p);
}

}  // namespace engine::test
