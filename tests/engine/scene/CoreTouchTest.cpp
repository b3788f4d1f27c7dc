/*
 * Checks how the touch dispatcher picks receivers by priority, swallowing and claiming, and how it
 * copes when handlers alter the registrations in the middle of a touch. Tests register delegates,
 * feed begin, move and end events under a touch id, and compare the log that the delegates write.
 * A delegate that claims a touch at its beginning hears the later phases of that id; one that
 * declines does not. The final test replaces the bare delegates with a layer, whose registration
 * follows its place in the running scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Layer.h"

namespace engine::test {
namespace {

// Logs "<name>:<phase>" and claims when told to.
class Recorder : public TouchDelegate {
 public:
  // log is borrowed and must not be null. claims is the fixed answer to each touch that begins,
  // and so decides whether later phases reach this recorder.
  Recorder(std::string name, std::vector<std::string>* log, bool claims = true)
      : name_(std::move(name)), log_(log), claims_(claims) {}
  bool onTouchBegan(Touch*) override {
    log_->push_back(name_ + ":began");
    // Runs inside the dispatch and before the claim is returned, which lets a test change
    // registrations halfway through a touch.
    if (onBegan) onBegan();
    return claims_;
  }
  void onTouchMoved(Touch*) override { log_->push_back(name_ + ":moved"); }
  void onTouchEnded(Touch*) override { log_->push_back(name_ + ":ended"); }
  void onTouchCancelled(Touch*) override { log_->push_back(name_ + ":cancelled"); }
  std::function<void()> onBegan;

 private:
  std::string name_;
  std::vector<std::string>* log_;
  bool claims_;
};

class CoreTouchTest : public CoreTest {
 protected:
  TouchDispatcher& dispatcher() { return *Director::getInstance()->getTouchDispatcher(); }
  std::vector<std::string> log;
};

TEST_F(CoreTouchTest, PriorityOrderSwallowingAndClaims) {
  Recorder watcher("watcher", &log);   // claims, does not swallow
  Recorder early("early", &log);       // same priority as `late`, registered first
  Recorder late("late", &log, false);  // claims nothing
  Recorder below("below", &log);       // never reached: `early` swallows
  // The last argument says whether a claimed touch is swallowed, that is, withheld from delegates
  // further down the order.
  dispatcher().addTargetedDelegate(&early, 0, true);
  dispatcher().addTargetedDelegate(&watcher, -10, false);
  dispatcher().addTargetedDelegate(&below, 5, true);
  dispatcher().addTargetedDelegate(&late, 0, true);

  dispatcher().touchBegan(0, Vec2(1, 1));
  dispatcher().touchMoved(0, Vec2(2, 3));
  dispatcher().touchEnded(0, Vec2(4, 5));
  // Lower priority goes first, so watcher at -10 leads and, not swallowing, lets the touch
  // through. Within priority 0 the later registration is asked first: "late" declines, then
  // "early" claims and swallows, so "below" hears nothing. Moves and the end go to the two
  // claimers.
  EXPECT_EQ(log, (std::vector<std::string>{"watcher:began", "late:began", "early:began", "watcher:moved",
                                           "early:moved", "watcher:ended", "early:ended"}));
  // An ended touch is forgotten: a later move of that id goes nowhere.
  log.clear();
  dispatcher().touchMoved(0, Vec2(9, 9));
  EXPECT_TRUE(log.empty());
}

TEST_F(CoreTouchTest, TouchCarriesStartPreviousAndCurrentLocation) {
  struct Probe : TouchDelegate {
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchMoved(Touch* t) override {
      start = t->getStartLocation();
      previous = t->getPreviousLocation();
      now = t->getLocation();
    }
    Vec2 start, previous, now;
  } probe;
  dispatcher().addTargetedDelegate(&probe, 0, true);
  dispatcher().touchBegan(0, Vec2(1, 1));
  dispatcher().touchMoved(0, Vec2(2, 2));
  // A second move is needed to tell the previous location (2, 2) from the start (1, 1); after a
  // single move they would be equal.
  dispatcher().touchMoved(0, Vec2(5, 3));
  EXPECT_EQ(probe.start, Vec2(1, 1));
  EXPECT_EQ(probe.previous, Vec2(2, 2));
  EXPECT_EQ(probe.now, Vec2(5, 3));
  // The probe lives on the stack, so it is unregistered before it goes out of scope.
  dispatcher().removeAllDelegates();
}

TEST_F(CoreTouchTest, ChangesDuringDispatchApplyAfterIt) {
  Recorder first("first", &log, false);
  Recorder removed("removed", &log);
  Recorder added("added", &log);
  Recorder last("last", &log);
  dispatcher().addTargetedDelegate(&first, 0, true);
  dispatcher().addTargetedDelegate(&removed, 1, true);
  dispatcher().addTargetedDelegate(&last, 2, true);
  // Makes all three kinds of change from inside the first delegate's handler, while "removed" and
  // "last" are still waiting for this touch.
  first.onBegan = [&] {
    dispatcher().addTargetedDelegate(&added, -100, true);
    dispatcher().removeDelegate(&removed);
    dispatcher().setPriority(50, &first);
  };
  dispatcher().touchBegan(0, Vec2());
  // The removal already holds for this touch, so "removed" is skipped. "added" has to wait
  // although its priority of -100 would put it in front.
  EXPECT_EQ(log, (std::vector<std::string>{"first:began", "last:began"}));
  dispatcher().touchEnded(0, Vec2());

  log.clear();
  // Clears the hook so that a later call to "first" could not repeat the changes.
  first.onBegan = nullptr;
  dispatcher().touchBegan(1, Vec2());
  // Now "added" comes first at -100, claims and swallows, so neither "last" at 2 nor "first" at 50
  // is asked.
  EXPECT_EQ(log, (std::vector<std::string>{"added:began"}));
  EXPECT_EQ(dispatcher().getPriority(&first), 50);
  EXPECT_FALSE(dispatcher().isRegistered(&removed));
  dispatcher().removeAllDelegates();
}

TEST_F(CoreTouchTest, RemovedClaimerHearsNothingMoreAndIsNotCancelled) {
  Recorder a("a", &log, true);
  Recorder b("b", &log, true);
  // Neither delegate swallows, so both claim the same touch and one can be removed while the other
  // carries on.
  dispatcher().addTargetedDelegate(&a, 0, false);
  dispatcher().addTargetedDelegate(&b, 1, false);
  dispatcher().touchBegan(0, Vec2());
  dispatcher().removeDelegate(&a);
  dispatcher().touchMoved(0, Vec2());
  dispatcher().touchEnded(0, Vec2());
  // After its removal "a" gets no move, end or cancel, and the claim held by "b" is unaffected.
  EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:began", "b:moved", "b:ended"}));
  dispatcher().removeAllDelegates();
}

// A layer that claims touches and closes itself when one ends, like a modal dialog.
class ClosingLayer : public Layer {
 public:
  // deaths must not be null, because the destructor increments through it without a check.
  static ClosingLayer* create(int* deaths) {
    auto* l = new ClosingLayer();
    l->init();
    l->deaths_ = deaths;
    l->autorelease();
    return l;
  }
  ~ClosingLayer() override { ++*deaths_; }
  bool onTouchBegan(Touch*) override { return true; }
  void onTouchEnded(Touch*) override {
    // May drop the last reference held by the scene graph, so the next line relies on the
    // dispatcher keeping the layer alive for the length of the call.
    removeFromParent();
    setTag(3);  // still alive while the dispatcher is inside this call
  }

 private:
  int* deaths_ = nullptr;
};

TEST_F(CoreTouchTest, LayerRegistersWhileRunningAndMayRemoveItselfInAHandler) {
  int deaths = 0;
  ClosingLayer* layer = ClosingLayer::create(&deaths);
  // Priority and enabling are set before the layer runs; they are remembered and take effect when
  // it enters the scene.
  layer->setTouchPriority(-129);
  layer->setTouchEnabled(true);
  EXPECT_FALSE(dispatcher().isRegistered(layer));  // not running yet
  Scene* scene = runScene();
  scene->addChild(layer);
  EXPECT_TRUE(dispatcher().isRegistered(layer));
  EXPECT_EQ(dispatcher().getPriority(layer), -129);
  // Changing the priority of a running layer must reach the existing registration as well as the
  // layer's own setting.
  layer->setTouchPriority(-140);
  EXPECT_EQ(dispatcher().getPriority(layer), -140);
  // Releases the reference left by create, so the scene is the layer's owner and removal in the
  // end handler can destroy it.
  AutoreleasePool::instance().clear();

  dispatcher().touchBegan(0, Vec2());
  dispatcher().touchEnded(0, Vec2());
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // The layer should be destroyed by now, so the pointer may be looked up but not dereferenced.
  EXPECT_FALSE(dispatcher().isRegistered(layer));
  EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace engine::test
