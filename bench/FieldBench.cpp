// One frame of the play field against the bare physics step of the same world: the field's own
// work (sync, counts, hint search) must stay a small share of the step.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/GB2ShapeCache.h"
#include "Classes/levels/LevelBean.h"
#include "engine/backend/Backend.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"

namespace {

constexpr int kBalls = 60;
constexpr float kDt = 1.0f / 60.0f;

bool loadResources() {
  static bool loaded = [] {
    if (!engine::currentBackend()) engine::setBackend(std::make_unique<engine::NullBackend>());
    engine::FileUtils::getInstance()->setResourceRoot(STARVEIL_RESOURCE_DIR);
    if (!engine::FileUtils::getInstance()->isFileExist("image/ballsshape.plist")) return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/ball_all.plist");
    GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
    shapes->addShapesWithFile("map/mapshapes.plist");
    shapes->addShapesWithFile("image/ballsshape.plist");
    return shapes->hasShape("map_1") && shapes->hasShape("ball_1");
  }();
  return loaded;
}

// A full level in the wide tub: the field drops one ball a frame until 60 are in, then they
// settle. Sleeping is switched off so every ball stays awake in both measurements.
engine::RefPtr<BallsContainer> fullField() {
  engine::Random::seed(42);
  engine::RefPtr<BallsContainer> field(BallsContainer::create());
  if (!field) return field;
  LevelBean* level = LevelBean::create();
  level->setLevelNum(1);
  level->setLevelMode("classic chains");
  level->setLevelMap("map_1");
  level->setBallsColorType({0, 1, 2, 3, 4});
  level->setBallsCount(kBalls);
  level->setLimitChains(20);
  level->setMinDropRange(60);
  level->setMaxDropRange(580);
  level->setDropHeight(700);
  field->setLevel(level);
  field->getWorld()->SetAllowSleeping(false);
  for (int i = 0; i < 240; ++i) field->tickB2World(kDt);
  engine::AutoreleasePool::instance().clear();
  return field;
}

// The same full field for both benchmarks, or null once the state has been told why.
engine::RefPtr<BallsContainer> benchField(benchmark::State& state) {
  if (!loadResources()) {
    state.SkipWithError("baked resources missing");
    return nullptr;
  }
  engine::RefPtr<BallsContainer> field = fullField();
  if (!field) state.SkipWithError("field could not be built");
  return field;
}

void BM_FieldStep(benchmark::State& state) {
  engine::RefPtr<BallsContainer> field = benchField(state);
  if (!field) return;
  for (auto _ : state) field->tickB2World(kDt);
  state.counters["balls"] = field->getBallsInWorld();
}
BENCHMARK(BM_FieldStep)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DStep(benchmark::State& state) {
  engine::RefPtr<BallsContainer> field = benchField(state);
  if (!field) return;
  b2World* world = field->getWorld();
  for (auto _ : state) world->Step(kDt, 10, 10);
  state.counters["bodies"] = world->GetBodyCount();
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
