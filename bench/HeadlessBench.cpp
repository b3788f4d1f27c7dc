// Whole game frames on the null backend, as the headless driver and the bot run them (ticked, not
// drawn): the game scene on level 1 and on the level with the most balls, a finger tapping a ball
// every 40 frames so groups keep crushing and the field keeps refilling. The "fps" counter is
// frames per second of wall time, "realtime" that over the 60 frames of a second of play.
// BM_HeadlessLevelPlay is the greedy bot playing level 1 to its end, what a level designer pays
// per level; BM_Launch the start of the game up to the first frame of its first scene.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/field/BallsContainer.h"
#include "Classes/flow/SceneFlow.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/Bot.h"
#include "apps/headless/BotOptions.h"
#include "bench/BenchStore.h"
#include "bench/BusiestLevel.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr int kTapEvery = 40;
constexpr float kTick = 1.0f / 60;

bool launch() {
  static BenchStore store;
  if (!store.use()) return false;
  auto* null = dynamic_cast<engine::NullBackend*>(engine::currentBackend());
  if (!null) {
    engine::setBackend(std::make_unique<engine::NullBackend>(engine::Size(640, 960)));
    null = dynamic_cast<engine::NullBackend*>(engine::currentBackend());
  }
  null->setFrameSize(engine::Size(640, 960));
  // As the headless driver runs: frames are ticked, nobody looks at them.
  null->setDrawing(false);
  engine::FileUtils::getInstance()->setResourceRoot(STARVEIL_RESOURCE_DIR);
  engine::Director::getInstance()->reset();
  engine::Director::getInstance()->setFixedDeltaTime(kTick);
  AppDelegate().applicationDidFinishLaunching();
  PlayResources::ensureLoaded();
  return !LevelXmlParse::getGameLevelData().empty();
}

BallsContainer* runningField() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* game = dynamic_cast<GameScene*>(child)) return game->getField();
  }
  return nullptr;
}

BallsContainer* openLevel(int level) {
  engine::Random::seed(42);
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, level);
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1);
  engine::Director::getInstance()->replaceScene(GameScene::scene());
  engine::Director::getInstance()->drawScene();
  return runningField();
}

// A finger down and up on a ball the generator picks, as the window would report it.
void tapSomeBall(BallsContainer& field) {
  const BallList balls = field.ballsInBodyOrder();
  if (balls.empty()) return;
  const Ball& ball = *balls[engine::Random::below(static_cast<long>(balls.size()))];
  const engine::Vec2 design = field.convertToWorldSpace(ball.getPosition());
  const engine::Director* director = engine::Director::getInstance();
  const engine::Vec2& origin = director->getVisibleOrigin();
  engine::BackendEvent event;
  event.windowPoint = {(design.x - origin.x) * director->getScaleX(),
                       director->getFrameSize().height - (design.y - origin.y) * director->getScaleY()};
  auto* backend = dynamic_cast<engine::NullBackend*>(engine::currentBackend());
  event.type = engine::BackendEvent::Type::TouchDown;
  backend->queueEvent(event);
  event.type = engine::BackendEvent::Type::TouchUp;
  backend->queueEvent(event);
}

void BM_HeadlessFrame(benchmark::State& state) {
  if (!launch()) {
    state.SkipWithError("no level file or resources (build the game first)");
    return;
  }
  const int level = state.range(0) > 0 ? static_cast<int>(state.range(0)) : busiestLevel();
  BallsContainer* field = openLevel(level);
  if (!field) {
    state.SkipWithError("the game scene did not open");
    return;
  }
  engine::Director* director = engine::Director::getInstance();
  long frame = 0;
  int reopened = 0;
  for (auto _ : state) {
    director->drawScene();
    if (++frame % kTapEvery != 0) continue;
    field = runningField();
    // A level that ended (or moved on to the next) starts again: the measure stays on one level.
    if (!field || !field->getLevel() || field->getLevel()->getLevelNum() != level || field->isPaused()) {
      state.PauseTiming();
      field = openLevel(level);
      ++reopened;
      state.ResumeTiming();
      if (!field) break;
      continue;
    }
    tapSomeBall(*field);
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60, benchmark::Counter::kIsRate);
  state.counters["level"] = level;
  state.counters["balls"] = field ? field->getBallsInWorld() : 0;
  state.counters["reopened"] = reopened;
  director->reset();
  engine::AutoreleasePool::instance().clear();
}
// Argument: the level (0 = the one with the most balls).
BENCHMARK(BM_HeadlessFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_HeadlessLevelPlay(benchmark::State& state) {
  if (!launch()) {
    state.SkipWithError("no level file or resources (build the game first)");
    return;
  }
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1);
  headless::BotOptions options;
  headless::Bot bot(options);
  long frames = 0;
  uint64_t seed = 1;
  int ended = 0;
  for (auto _ : state) {
    const headless::BotResult result = bot.play(1, seed++);
    frames += result.frames;
    ended += result.result != 0;
  }
  state.counters["levels_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["ended"] = ended;
  state.counters["frames"] = static_cast<double>(frames) / std::max<int64_t>(1, state.iterations());
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::instance().clear();
}
BENCHMARK(BM_HeadlessLevelPlay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The window's start: an offscreen window with the software renderer, the application's launch
// with empty caches (every picture, sheet and font of the first scene loaded), its first frame.
void BM_Launch(benchmark::State& state) {
  setenv("SDL_RENDER_DRIVER", "software", 0);
  static BenchStore store;
  engine::FileUtils::getInstance()->setResourceRoot(STARVEIL_RESOURCE_DIR);
  SceneFlow::install();
  // As the window opens it today when the flow names no first scene: on level 1.
  if (!AppDelegate::hooks().createFirstScene) {
    AppDelegate::hooks().createFirstScene = []() -> engine::Scene* {
      PlayResources::ensureLoaded();
      MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, 1);
      return GameScene::scene();
    };
  }
  for (auto _ : state) {
    state.PauseTiming();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::instance().clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::setBackend(nullptr);
    store.use();
    state.ResumeTiming();
    engine::SdlBackendOptions options;
    options.offscreen = true;
    engine::setBackend(engine::SdlBackend::create(options));
    if (!engine::currentBackend()) {
      state.SkipWithError("no SDL backend");
      return;
    }
    engine::Director::getInstance()->setFixedDeltaTime(0);
    AppDelegate().applicationDidFinishLaunching();
    engine::Director::getInstance()->drawScene();
  }
  state.counters["goal_s"] = 0.3;
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::instance().clear();
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::setBackend(nullptr);
}
BENCHMARK(BM_Launch)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
