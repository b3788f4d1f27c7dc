/*
 * Exercises particle systems loaded from a plist fixture: emission, finishing, hidden start,
 * seeded repeatability, batching, and loading of missing or rewritten files. Time moves only by
 * hand, as step calls update in fixed frames of 1/60 s, so the expected counts follow from frame
 * numbers. Errors arrive through a log sink that appends to the file-wide gErrors, which the
 * fixture empties before each test. Systems made by create belong to the autorelease pool until a
 * parent or a RefPtr also holds them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

std::vector<std::string> gErrors;
void captureErrors(bool isError, const std::string& line) {
  if (isError) gErrors.push_back(line);
}

class WidgetParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A backend left by earlier tests is reused; a new one is made only when there is none.
    if (!currentBackend()) setBackend(std::make_unique<NullBackend>());
    FileUtils::getInstance()->setResourceRoot(STARVEIL_TEST_DATA_DIR);
    gErrors.clear();
    setLogSink(&captureErrors);
  }
  void TearDown() override {
    // The sink is detached before the pool is cleared, so lines logged while objects are destroyed
    // do not reach gErrors.
    setLogSink(nullptr);
    AutoreleasePool::instance().clear();
  }
  static void step(ParticleSystem* system, int frames) {
    for (int i = 0; i < frames; ++i) system->update(1.0f / 60);
  }
  // Collects the vertices the system would draw under an identity transform. The call also needs
  // an index list, which is dropped.
  static std::vector<Vertex> quads(const ParticleSystem* system) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    system->appendQuads(AffineTransform::identity(), vertices, indices);
    return vertices;
  }
};

TEST_F(WidgetParticleTest, ReadsTheFileAndEmitsAtMaxOverLifespan) {
  ParticleSystem* system = ParticleSystem::create("layout/burst.plist");
  ASSERT_NE(system, nullptr);
  EXPECT_TRUE(gErrors.empty());
  ASSERT_NE(system->getTexture(), nullptr);  // spark.png beside the plist
  EXPECT_EQ(system->getTotalParticles(), 20u);
  // The rate is the particle limit divided by the lifespan: 20 over 0.5 s gives 40 a second.
  EXPECT_FLOAT_EQ(system->getEmissionRate(), 40);
  EXPECT_EQ(system->getBlendMode(), BlendMode::Additive);
  EXPECT_TRUE(system->isActive());
  step(system, 15);  // a quarter second at 40 a second
  // 15 frames make 0.25 s, and 40 x 0.25 is 10. Nine is accepted too, since the summed frame times
  // are rounded and the last particle may come a frame late.
  EXPECT_GE(system->getParticleCount(), 9u);
  EXPECT_LE(system->getParticleCount(), 10u);
}

TEST_F(WidgetParticleTest, FinishesAndRemovesItselfAfterTheLastParticle) {
  RefPtr<Node> parent(Node::create());
  ParticleSystem* system = ParticleSystem::create("layout/burst.plist");
  ASSERT_NE(system, nullptr);
  system->setAutoRemoveOnFinish(true);
  parent->addChild(system);
  // This reference keeps the system alive after it removes itself from the parent, so its particle
  // count can still be read. Once the pool is cleared, only the parent and this pointer hold it.
  RefPtr<ParticleSystem> watch(system);
  AutoreleasePool::instance().clear();

  // 20 frames are about 0.33 s: emission has ended, but the latest sparks are still alive, so the
  // system must stay attached.
  step(system, 20);  // past the 0.25 s duration
  EXPECT_FALSE(system->isActive());
  EXPECT_GT(system->getParticleCount(), 0u);
  EXPECT_EQ(system->getParent(), parent.get());
  // The total is now 80 frames, or 1.33 s. The last spark is born by 0.25 s and dead by 0.85 s, so
  // the system must be finished.
  step(system, 60);  // lifespans are at most 0.6 s
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_EQ(parent->getChildrenCount(), 0u);

  // Without auto-remove it stays; reset starts it again.
  ParticleSystem* kept = ParticleSystem::create("layout/burst.plist");
  parent->addChild(kept);
  step(kept, 80);
  EXPECT_EQ(kept->getParent(), parent.get());
  kept->resetSystem();
  step(kept, 6);
  EXPECT_TRUE(kept->isActive());
  EXPECT_GT(kept->getParticleCount(), 0u);
}

TEST_F(WidgetParticleTest, AnEffectAddedHiddenStartsWhenShown) {
  ParticleSystem* blast = ParticleSystem::create("layout/burst.plist");
  ASSERT_NE(blast, nullptr);
  blast->setVisible(false);
  // One second of updates while hidden must not use up the 0.25 s duration, because the effect has
  // not started yet.
  step(blast, 60);  // longer than its whole duration
  EXPECT_EQ(blast->getParticleCount(), 0u);
  EXPECT_TRUE(blast->isActive());
  blast->setVisible(true);
  step(blast, 6);
  EXPECT_GT(blast->getParticleCount(), 0u);
  blast->setVisible(false);  // once started it runs its course
  // Together with the 6 frames above this makes 26, about 0.43 s, so emission ends although the
  // system is hidden again.
  step(blast, 20);
  EXPECT_FALSE(blast->isActive());
}

TEST_F(WidgetParticleTest, SameSeedSameSparks) {
  auto run = [] {
    // Seeding comes before create, so random numbers drawn while loading or emitting repeat as
    // well. The positions are then compared exactly, not within a tolerance.
    Random::seed(42);
    ParticleSystem* system = ParticleSystem::create("layout/burst.plist");
    step(system, 12);
    return quads(system);
  };
  const std::vector<Vertex> a = run(), b = run();
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
  }
}

TEST_F(WidgetParticleTest, BatchDrawsAllItsSystemsInOneCall) {
  auto* backend = dynamic_cast<NullBackend*>(currentBackend());
  ASSERT_NE(backend, nullptr);
  ParticleSystem* first = ParticleSystem::create("layout/burst.plist");
  ParticleSystem* second = ParticleSystem::create("layout/burst.plist");
  ASSERT_TRUE(first && second);
  RefPtr<ParticleBatchNode> batch(ParticleBatchNode::createWithTexture(first->getTexture(), 100));
  batch->addChild(first);
  batch->addChild(second);
  second->setPosition(Vec2(200, 0));
  step(first, 10);
  step(second, 10);

  backend->setRecording(true);
  backend->beginFrame(Color4B(0, 0, 0, 255));
  batch->visit(*backend, AffineTransform::identity());
  backend->endFrame();
  backend->setRecording(false);
  ASSERT_EQ(backend->recordedCalls().size(), 1u);
  const auto& call = backend->recordedCalls()[0];
  // Each particle is a quad of two triangles, hence six indices, so the single call must contain
  // the particles of both systems.
  EXPECT_EQ(call.indices.size(), 6u * (first->getParticleCount() + second->getParticleCount()));
  EXPECT_EQ(call.blend, BlendMode::Additive);
}

TEST_F(WidgetParticleTest, MissingFileGivesNullAndOneLine) {
  EXPECT_EQ(ParticleSystem::create("layout/no_such_effect.plist"), nullptr);
  ASSERT_EQ(gErrors.size(), 1u);
  EXPECT_NE(gErrors[0].find("no_such_effect.plist"), std::string::npos);
}

// A file is not parsed again while its text is unchanged; a file rewritten in place (an editor, the
// fuzzer) is read anew, and a rewrite into something broken is refused as before.
TEST_F(WidgetParticleTest, AFileRewrittenInPlaceIsReadAnew) {
  const std::string path = ::testing::TempDir() + "starveil-rewritten-effect.plist";
  const std::string source = FileUtils::getInstance()->getStringFromFile("layout/burst.plist");
  ASSERT_NE(source.find("<integer>20</integer>"), std::string::npos) << "the fixture gives 20 particles";
  auto write = [&path](const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next create reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  };
  std::string twelve = source;
  // 21 is the length of the text being replaced, and the new text is just as long. The file size
  // therefore stays the same, and the reload has to notice the content itself.
  twelve.replace(twelve.find("<integer>20</integer>"), 21, "<integer>12</integer>");

  write(source);
  ParticleSystem* first = ParticleSystem::create(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getTotalParticles(), 20u);
  ASSERT_NE(ParticleSystem::create(path), nullptr);
  write(twelve);
  ParticleSystem* rewritten = ParticleSystem::create(path);
  ASSERT_NE(rewritten, nullptr);
  EXPECT_EQ(rewritten->getTotalParticles(), 12u);
  write("<plist><dict></dict></plist>");
  // Emptied here so that the count below covers only the refused load.
  gErrors.clear();
  EXPECT_EQ(ParticleSystem::create(path), nullptr);
  EXPECT_EQ(gErrors.size(), 1u);
  std::remove(path.c_str());
}

}  // namespace
