/*
 * Checks when scheduled callbacks fire, in which order, and what happens when they change the
 * schedule while it is running. Most tests step the Director's scheduler directly with update and
 * use the address of a local variable as the target; those dealing with nodes go through the
 * Director's tick, since a node's callbacks depend on its being in a running scene. Results are
 * gathered in counters and logs captured by reference, so these must stay in scope for as long as
 * the callbacks can run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Scheduler.h"

namespace engine::test {
namespace {

class CoreSchedulerTest : public CoreTest {
 protected:
  Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
};

// dt = 1/8 s is exact in binary, so the boundaries below are exact too.
TEST_F(CoreSchedulerTest, IntervalRepeatDelayAndOnce) {
  struct Case {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    // Its length also sets how many ticks the case runs, so trailing repeats of a number prove
    // that the calls have stopped.
    std::vector<int> callsAfterEachTick;  // cumulative, one entry per 1/8 s tick
  };
  // repeat counts the calls after the first, so 2 means three in all. A delay takes the place of
  // the first interval: with delay 0.5 and interval 0.25 the calls land on tick 4 (0.5 s) and tick
  // 6 (0.75 s).
  const Case cases[] = {
      {"every frame", 0, kRepeatForever, 0, {1, 2, 3, 4}},
      {"every 0.25 s", 0.25f, kRepeatForever, 0, {0, 1, 1, 2, 2, 3}},
      {"three calls in all", 0.25f, 2, 0, {0, 1, 1, 2, 2, 3, 3, 3, 3}},
      {"after a delay", 0.25f, 1, 0.5f, {0, 0, 0, 1, 1, 2, 2, 2}},
      {"once after a delay", 0, 0, 0.375f, {0, 0, 1, 1, 1}},
  };
  // Stands in as a target; its address is what identifies the timer, and its value is not used.
  int dummy = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    scheduler().schedule([&](float) { ++calls; }, &dummy, "t", c.interval, c.repeat, c.delay, false);
    for (std::size_t i = 0; i < c.callsAfterEachTick.size(); ++i) {
      scheduler().update(0.125f);
      EXPECT_EQ(calls, c.callsAfterEachTick[i]) << "after tick " << i + 1;
    }
    // A timer with a finite repeat unschedules itself after its last call, while an endless one
    // stays registered.
    EXPECT_EQ(scheduler().isScheduled("t", &dummy), c.repeat == kRepeatForever);
    // The cases share one target and key, so an endless timer left here would run on into the next
    // case.
    scheduler().unscheduleAllForTarget(&dummy);
  }
}

TEST_F(CoreSchedulerTest, StallFiresAFewCatchUpCallsNotHundreds) {
  int calls = 0;
  int target = 0;
  scheduler().schedule(
      [&](float dt) {
        // Catch-up calls receive the interval, not the 2 s that have passed.
        EXPECT_FLOAT_EQ(dt, 0.01f);
        ++calls;
      },
      &target, "fast", 0.01f, false);
  // About 200 intervals of 0.01 s fall due at once, and the cap limits how many are delivered.
  scheduler().update(2.0f);
  EXPECT_EQ(calls, Scheduler::kMaxCatchUpCalls);
  // Slightly more than one interval, so float rounding cannot leave it short. Exactly one further
  // call shows that the rest of the backlog was dropped, not postponed.
  scheduler().update(0.0101f);
  EXPECT_EQ(calls, Scheduler::kMaxCatchUpCalls + 1);
}

TEST_F(CoreSchedulerTest, PausedTargetsWaitAndNodesOutsideTheSceneArePaused) {
  int calls = 0;
  int target = 0;
  scheduler().schedule([&](float) { ++calls; }, &target, "k", 0, false);
  scheduler().pauseTarget(&target);
  scheduler().update(0.1f);
  EXPECT_EQ(calls, 0);
  scheduler().resumeTarget(&target);
  scheduler().update(0.1f);
  EXPECT_EQ(calls, 1);

  Node* loose = Node::create();
  int nodeCalls = 0;
  // The node has no running scene yet, so its one-shot has to wait instead of being used up by the
  // tick below.
  loose->scheduleOnce([&](float) { ++nodeCalls; }, "once", 0);
  tick(0.1f);
  EXPECT_EQ(nodeCalls, 0);
  runScene()->addChild(loose);
  tick(0.1f);
  // A second tick, to show that the one-shot does not fire again.
  tick(0.1f);
  EXPECT_EQ(nodeCalls, 1);
}

TEST_F(CoreSchedulerTest, UnschedulingAndReschedulingDuringATickIsSafe) {
  // The addresses serve as three separate targets.
  int a = 0, b = 0, d = 0;
  std::vector<std::string> log;
  // a unschedules itself and b, which would run later in the same tick.
  scheduler().schedule(
      [&](float) {
        log.push_back("a");
        scheduler().unschedule("a", &a);
        scheduler().unschedule("b", &b);
      },
      &a, "a", 0, false);
  scheduler().schedule([&](float) { log.push_back("b"); }, &b, "b", 0, false);
  // d replaces its own running callback; the running call finishes untouched.
  scheduler().schedule(
      [&](float) {
        log.push_back("d1");
        // Replaces the callback that is executing. Its captures must survive until it returns,
        // because the next line still uses log.
        scheduler().schedule([&](float) { log.push_back("d2"); }, &d, "d", 0, false);
        log.push_back("d1 done");
      },
      &d, "d", 0, false);
  scheduler().update(0.1f);
  scheduler().update(0.1f);
  // Covers both ticks. "d2" appears once, so the replacement waited for the second tick, and "b"
  // never ran although it was still scheduled when the first tick began.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "d1", "d1 done", "d2"}));
  EXPECT_FALSE(scheduler().isScheduled("a", &a));
  EXPECT_FALSE(scheduler().isScheduled("b", &b));
  EXPECT_TRUE(scheduler().isScheduled("d", &d));
}

TEST_F(CoreSchedulerTest, UpdatesRunByPriorityThenArrivalBeforeTimers) {
  std::vector<int> order;
  // Just the addresses are used as targets, so the values can stay uninitialised.
  int t[5];
  // Scheduled first yet expected last: timers run after all the updates, whatever the order of
  // arrival.
  scheduler().schedule([&](float) { order.push_back(100); }, &t[4], "timer", 0, false);
  scheduler().scheduleUpdate(&t[0], 5, false, [&](float) { order.push_back(5); });
  scheduler().scheduleUpdate(&t[1], 0, false, [&](float) { order.push_back(0); });
  scheduler().scheduleUpdate(&t[2], -1, false, [&](float) {
    order.push_back(-1);
    // Added during the tick: first runs on the next one.
    scheduler().scheduleUpdate(&t[3], -9, false, [&](float) { order.push_back(-9); });
  });
  // Would log 1 straight after 0, having the same priority and arriving later, if the update at
  // priority -1 did not replace it first.
  scheduler().scheduleUpdate(&t[3], 0, false, [&](float) { order.push_back(1); });
  scheduler().update(0.1f);
  // t[3]'s old update was replaced during the tick, so neither version ran in it.
  EXPECT_EQ(order, (std::vector<int>{-1, 0, 5, 100}));
  order.clear();
  // Without this, t[2] would run again and replace t[3]'s update once more, holding it back for
  // another tick.
  scheduler().unscheduleUpdate(&t[2]);
  scheduler().update(0.1f);
  EXPECT_EQ(order, (std::vector<int>{-9, 0, 5, 100}));
}

TEST_F(CoreSchedulerTest, ATargetDestroyedByAnotherCallbackIsNotCalled) {
  Scene* scene = runScene();
  Node* victim = Node::create();
  scene->addChild(victim);
  int victimCalls = 0;
  Node* killer = Node::create();
  scene->addChild(killer);
  // Scheduled before the victim's timer, so the removal comes first within the tick.
  killer->schedule([&](float) { victim->removeFromParent(); }, "kill");
  victim->schedule([&](float) { ++victimCalls; }, "tick");
  AutoreleasePool::instance().clear();  // the scene is now the victim's only owner
  // One tick is the limit here: afterwards the victim pointer dangles, and the "kill" callback
  // would use it again.
  tick(0.1f);
  EXPECT_EQ(victimCalls, 0);
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace engine::test
