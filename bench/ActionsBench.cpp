#include <benchmark/benchmark.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

// One frame of actions and timers over a busy screen: 1,000 nodes, each rocking back and forth
// with a scheduled callback of its own.
void BM_ActionTick1000Nodes(benchmark::State& state) {
  Director* director = Director::getInstance();
  director->reset();
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  long calls = 0;
  for (int i = 0; i < 1000; ++i) {
    Node* node = Node::create();
    node->setPosition(float(i % 40) * 16, float(i / 40) * 16);
    scene->addChild(node);
    auto* move = MoveBy::create(0.5f, Vec2(10, 0));
    node->runAction(RepeatForever::create(Sequence::create({move, move->reverse()})));
    node->schedule([&calls](float) { ++calls; }, "tick");
  }
  AutoreleasePool::instance().clear();
  for (auto _ : state) {
    director->tick(1.0f / 60);
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * 1000);
  director->reset();
  AutoreleasePool::instance().clear();
}
BENCHMARK(BM_ActionTick1000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
