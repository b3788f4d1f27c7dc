// Whole game frames on the null backend, as the headless driver and the bot run them: the game
// scene on the level with the most balls, a finger tapping a ball every 40 frames so groups keep
// crushing and the field keeps refilling. The "fps" counter is frames per second of wall time.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/field/BallsContainer.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "bench/BenchStore.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/services/UserDefault.h"

namespace {

constexpr int kTapEvery = 40;
constexpr float kTick = 1.0f / 60;

bool launch() {
  static BenchStore store;
  if (!store.use()) return false;
  auto* null = dynamic_cast<engine::NullBackend*>(engine::currentBackend());
  if (null) {
    null->setFrameSize(engine::Size(640, 960));
  } else {
    engine::setBackend(std::make_unique<engine::NullBackend>(engine::Size(640, 960)));
  }
  engine::FileUtils::getInstance()->setResourceRoot(STARVEIL_RESOURCE_DIR);
  engine::Director::getInstance()->reset();
  engine::Director::getInstance()->setFixedDeltaTime(kTick);
  AppDelegate().applicationDidFinishLaunching();
  PlayResources::ensureLoaded();
  return !LevelXmlParse::getGameLevelData().empty();
}

int busiestLevel() {
  int best = 0, balls = -1;
  for (const auto& entry : LevelXmlParse::getGameLevelData()) {
    if (entry.second->getBallsCount() > balls) {
      balls = entry.second->getBallsCount();
      best = entry.first;
    }
  }
  return best;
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
  const int level = busiestLevel();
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
  state.counters["level"] = level;
  state.counters["balls"] = field ? field->getBallsInWorld() : 0;
  state.counters["reopened"] = reopened;
  director->reset();
  engine::AutoreleasePool::instance().clear();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
