#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/actions/MoveBy.h"
#include "engine/core/StepClock.h"
#include "engine/core/Touch.h"
#include "engine/scene/Layer.h"

namespace engine::test {
namespace {

// Frames of these lengths (seconds, repeating) for ten seconds: always 600 steps.
TEST(StepClockTest, SixtyStepsASecondAtAnyFrameRate) {
  struct Case {
    const char* name;
    std::vector<double> frames;
    int mostStepsInAFrame;
  } cases[] = {
      {"30 Hz", {1.0 / 30}, 2},
      {"60 Hz", {1.0 / 60}, 1},
      {"60 Hz with jitter", {0.0163, 0.0170, 0.0165, 0.0169}, 1},
      {"59.94 Hz", {1.0 / 59.94}, 1},
      {"144 Hz", {1.0 / 144}, 1},
      {"uneven", {0.005, 0.031, 0.012, 0.02}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepClock clock;
    double now = 100;
    int steps = clock.stepsDue(now) - 1;  // the start's step is not part of the ten seconds
    int most = 0;
    for (std::size_t i = 0; now < 110 - 1e-9; ++i) {
      now += c.frames[i % c.frames.size()];
      const int due = clock.stepsDue(now);
      most = std::max(most, due);
      steps += due;
    }
    EXPECT_NEAR(steps, 600, 1);
    EXPECT_EQ(most, c.mostStepsInAFrame) << "a steady frame rate gets steady steps";
  }
}

TEST(StepClockTest, AStallRunsAFewStepsAndARestartOne) {
  StepClock clock;
  EXPECT_EQ(clock.stepsDue(5), 1) << "the first call steps at once";
  EXPECT_EQ(clock.stepsDue(6), StepClock::kMaxStepsPerFrame) << "a second's stall does not catch up";
  EXPECT_LT(clock.carried(), StepClock::kStepSeconds) << "the rest of the stall is dropped";
  clock.restart();
  EXPECT_EQ(clock.stepsDue(60), 1) << "after an idle wait, an event gets its step at once";
  EXPECT_EQ(clock.stepsDue(59), 0) << "a clock that went back gives no time";
  EXPECT_EQ(clock.stepsDue(59 + StepClock::kStepSeconds), 1);
}

// Logs the touches it hears and the step each reached, counted from `*base`.
class StepLog : public Layer {
 public:
  static StepLog* create(std::vector<std::string>* log, const unsigned long* base) {
    auto* l = new StepLog();
    l->init();
    l->log_ = log;
    l->base_ = base;
    l->setTouchEnabled(true);
    l->autorelease();
    return l;
  }
  bool onTouchBegan(Touch* t) override {
    note("began", t);
    return true;
  }
  void onTouchEnded(Touch* t) override { note("ended", t); }
  void onTouchCancelled(Touch* t) override { note("cancelled", t); }

 private:
  void note(const char* what, Touch* t) {
    log_->push_back(std::string(what) + " " + std::to_string(static_cast<int>(t->getLocation().x)) + " @" +
                    std::to_string(Director::getInstance()->getStepCount() - *base_));
  }
  std::vector<std::string>* log_ = nullptr;
  const unsigned long* base_ = nullptr;
};

// The window's loop at `fps` frames a second for `seconds` on a fake clock, the game as the app
// has it (going to the background stops the animation); `feed` runs before each iteration.
// Steps are counted from the run's first (`base_`).
class CoreStepsTest : public CoreTest {
 protected:
  struct Run {
    std::vector<std::string> log;
    float x = 0;
    unsigned long steps = 0;
  };
  template <typename Feed>
  Run runLoop(int fps, double seconds, Feed feed) {
    Run run;
    Director& d = *Director::getInstance();
    d.reset();
    backend_ = new CoreFakeBackend(Size(640, 960));
    setBackend(std::unique_ptr<Backend>(backend_));
    Scene* scene = runScene();
    base_ = d.getStepCount();
    scene->addChild(StepLog::create(&run.log, &base_));
    Node* mover = Node::create();
    scene->addChild(mover);
    mover->runAction(MoveBy::create(100, Vec2(1000, 0)));
    d.setLifecycleHandlers([&d] { d.stopAnimation(); }, [&d] { d.startAnimation(); });
    double now = 0;
    d.setLoopClock([&now] { return now; });
    for (; now < seconds; now += 1.0 / fps) {
      feed(now);
      d.mainLoop();
    }
    run.x = mover->getPositionX();
    run.steps = d.getStepCount() - base_;
    d.setLoopClock(nullptr);
    return run;
  }
  CoreFakeBackend* backend_ = nullptr;
  unsigned long base_ = 0;
};

// Outside input at 30 frames a second, recorded with its steps, then handed back at those steps
// at 144 frames a second with no outside input: the game hears the same at the same steps,
// including a return from the background, which arrives between steps.
TEST_F(CoreStepsTest, RecordedInputHandedBackAtItsStepsGivesTheSameGameAtAnotherFrameRate) {
  struct Recorded {
    unsigned long step;
    bool inStep;
    GameInput input;
  };
  std::vector<Recorded> recorded;
  Director& d = *Director::getInstance();
  std::vector<std::pair<double, BackendEvent::Type>> outside = {
      {0.50, BackendEvent::Type::TouchDown},  {0.51, BackendEvent::Type::TouchUp},
      {1.20, BackendEvent::Type::TouchDown},  {1.30, BackendEvent::Type::Background},
      {1.90, BackendEvent::Type::Foreground}, {2.40, BackendEvent::Type::TouchDown},
      {2.45, BackendEvent::Type::TouchUp}};
  std::size_t next = 0;
  const Run played = runLoop(30, 3, [&](double now) {
    if (next == 0) {
      d.setInputObserver([&](unsigned long step, bool inStep, const GameInput& input) {
        recorded.push_back({step - base_, inStep, input});
      });
    }
    for (; next < outside.size() && outside[next].first <= now; ++next)
      backend_->push(outside[next].second, Vec2(100.0f + next, 480));
  });
  ASSERT_EQ(recorded.size(), 7u) << "the touch cancelled by the background ends no more";
  EXPECT_FALSE(recorded[4].inStep) << "the return from the background comes between steps";
  EXPECT_NEAR(played.steps, 3 * 60 - 36, 2) << "the 0.6 s away ran no step";

  std::size_t handed = 0;
  const Run replayed = runLoop(144, 3, [&](double) {
    if (handed == 0) {
      d.setStepHandler([&](unsigned long step) {
        for (; handed < recorded.size() && recorded[handed].step <= step - base_; ++handed) {
          if (recorded[handed].inStep) {
            d.receiveInput(recorded[handed].input);
          } else {
            d.dispatchInputNow(recorded[handed].input);
          }
        }
        // As a replay ends: no step past the recorded ones.
        return step - base_ < played.steps;
      });
    }
  });
  EXPECT_EQ(replayed.log, played.log);
  EXPECT_EQ(handed, recorded.size());
  EXPECT_EQ(replayed.steps, played.steps);
  EXPECT_EQ(replayed.x, played.x) << "the same steps, bit for bit";
}

TEST_F(CoreStepsTest, SixtyStepsASecondInTheWindowLoopAtAnyFrameRate) {
  for (int fps : {30, 60, 144}) {
    SCOPED_TRACE(fps);
    const Run run = runLoop(fps, 2, [](double) {});
    EXPECT_NEAR(run.steps, 120, 1);
  }
}

}  // namespace
}  // namespace engine::test
