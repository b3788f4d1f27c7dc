// The zodiac map: a frame in which nothing changed (the cost of finding that out), frames of the
// map while it glides (every frame new: scroll view culling, 364 level buttons, the pictures,
// the damage tracking, all of it drawn) against SDL alone drawing the same triangles of the same
// frames, and building the map scene from cached textures.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/levels/LevelXmlParse.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "bench/BenchWindow.h"
#include "bench/FrameRecorder.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"

namespace {

// Half-way up the map, between two pictures, so two of them and a dozen buttons show.
constexpr float kMidScrollOffset = -11000;
// The glide: this many frames, this many points a frame, then back to the start.
constexpr int kGlideFrames = 120;
constexpr float kGlideStep = 12;

// Draws one frame first so the new scene is running, then jumps to the offset without animation,
// so the next frame is already there. The returned pointer is plain: it must not be used after
// tearDown(). Null means the scene's first child is not the map layer.
MapSceneLayer* openMapMidScroll() {
  engine::Scene* scene = MapSceneLayer::createScene();
  engine::Director::getInstance()->replaceScene(scene);
  engine::Director::getInstance()->drawScene();
  auto* map =
      scene->getChildren().empty() ? nullptr : dynamic_cast<MapSceneLayer*>(scene->getChildren().front());
  if (map) map->getScrollView()->setContentOffset(engine::Vec2(0, kMidScrollOffset), false);
  return map;
}

// Frame i of the glide.
void glideTo(MapSceneLayer* map, long i) {
  const float offset = kMidScrollOffset - static_cast<float>(i % kGlideFrames) * kGlideStep;
  map->getScrollView()->setContentOffset(engine::Vec2(0, offset), false);
  engine::Director::getInstance()->drawScene();
}

void BM_MapStillFrame(benchmark::State& state) {
  if (!launchOn(offscreenWindow())) {
    state.SkipWithError("no window or resources (build the game first)");
    return;
  }
  if (!openMapMidScroll()) {
    state.SkipWithError("the map did not open");
    tearDownWindow();
    return;
  }
  engine::Director* director = engine::Director::getInstance();
  for (auto _ : state) director->drawScene();
  state.counters["draw_calls"] = engine::currentBackend()->drawCallsLastFrame();
  tearDownWindow();
}
BENCHMARK(BM_MapStillFrame)->Unit(benchmark::kMicrosecond);

void BM_MapScrollFrame(benchmark::State& state) {
  if (!launchOn(offscreenWindow())) {
    state.SkipWithError("no window or resources (build the game first)");
    return;
  }
  MapSceneLayer* map = openMapMidScroll();
  if (!map) {
    state.SkipWithError("the map did not open");
    tearDownWindow();
    return;
  }
  long frame = 0;
  for (auto _ : state) glideTo(map, frame++);
  state.counters["draw_calls"] = engine::currentBackend()->drawCallsLastFrame();
  tearDownWindow();
}
BENCHMARK(BM_MapScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_RawSdlMapScrollFrame(benchmark::State& state) {
  auto owned = std::make_unique<FrameRecorder>(offscreenWindow());
  FrameRecorder* recorder = owned.get();
  MapSceneLayer* map = launchOn(std::move(owned)) ? openMapMidScroll() : nullptr;
  if (!map) {
    state.SkipWithError("no window, resources or map");
    tearDownWindow();
    return;
  }
  recorder->forgetFrames();
  // Backwards, so the frame left on the window is the glide's first.
  for (long i = kGlideFrames - 1; i >= 0; --i) glideTo(map, i);
  double differing = 1;
  const std::unique_ptr<RawSdlFrames> raw = rawFramesOf(*recorder, differing);
  if (!raw) {
    state.SkipWithError("no software renderer");
    return;
  }
  std::size_t frame = 0;
  for (auto _ : state) raw->draw(frame++ % raw->frameCount());
  state.counters["differing_share"] = differing;
  state.counters["draw_calls"] = raw->callsIn(0);
}
BENCHMARK(BM_RawSdlMapScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_MapSceneCreate(benchmark::State& state) {
  if (!launchOn(offscreenWindow())) {
    state.SkipWithError("no window or resources (build the game first)");
    return;
  }
  // The first build loads every picture; the measured ones find them cached.
  if (!openMapMidScroll()) {
    state.SkipWithError("the map did not open");
    tearDownWindow();
    return;
  }
  for (auto _ : state) {
    engine::Scene* scene = MapSceneLayer::createScene();
    benchmark::DoNotOptimize(scene);
    engine::AutoreleasePool::instance().clear();
  }
  tearDownWindow();
}
BENCHMARK(BM_MapSceneCreate)->Unit(benchmark::kMillisecond);

}  // namespace
