// A full redraw of the busiest level (every ball of it fallen, the bars, the backdrop), as a frame
// after a resize or an uncovering draws it, against SDL alone drawing the same triangles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "Classes/play/GameScene.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "bench/BenchWindow.h"
#include "bench/BusiestLevel.h"
#include "bench/FrameRecorder.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace {

// Seconds of play before the frame is taken: the banner gone, the balls fallen.
constexpr int kSettleFrames = 10 * 60;

// The busiest level on `backend`, played until its balls lie, then held still (paused), so
// every frame after it is the same one drawn again; its number, or 0 when it could not open.
int openBusiestLevelAtRest(std::unique_ptr<engine::Backend> backend) {
  if (!launchOn(std::move(backend))) return 0;
  engine::Director* director = engine::Director::getInstance();
  const int level = busiestLevel();
  if (level <= 0) return 0;
  engine::Random::seed(42);
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, level);
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1);
  director->replaceScene(GameScene::scene());
  for (int i = 0; i < kSettleFrames; ++i) director->drawScene();
  director->pause();
  return level;
}

void drawWhole() {
  engine::Director::getInstance()->redrawAll();
  engine::Director::getInstance()->drawScene();
}

void BM_LevelFullFrame(benchmark::State& state) {
  const int level = openBusiestLevelAtRest(offscreenWindow());
  if (!level) {
    state.SkipWithError("no window, resources or level (build the game first)");
    tearDownWindow();
    return;
  }
  for (auto _ : state) drawWhole();
  state.counters["level"] = level;
  state.counters["draw_calls"] = engine::currentBackend()->drawCallsLastFrame();
  tearDownWindow();
}
BENCHMARK(BM_LevelFullFrame)->Unit(benchmark::kMicrosecond);

void BM_RawSdlLevelFullFrame(benchmark::State& state) {
  auto owned = std::make_unique<FrameRecorder>(offscreenWindow());
  FrameRecorder* recorder = owned.get();
  const int level = openBusiestLevelAtRest(std::move(owned));
  if (!level) {
    state.SkipWithError("no window, resources or level (build the game first)");
    tearDownWindow();
    return;
  }
  recorder->forgetFrames();
  drawWhole();
  double differing = 1;
  const std::unique_ptr<RawSdlFrames> raw = rawFramesOf(*recorder, differing);
  if (!raw) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) raw->draw(0);
  state.counters["differing_share"] = differing;
  state.counters["level"] = level;
  state.counters["draw_calls"] = raw->callsIn(0);
}
BENCHMARK(BM_RawSdlLevelFullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
