/*
 * Drives the director one frame at a time, with a fake backend or with none, and checks view
 * sizes, scene swaps, input, host calls and the clock, as well as whether a frame is drawn at all.
 * A test queues events on the backend and then calls drawScene, mainLoop, pollEvents or tick, so
 * the order of those calls is its timeline. Handlers append to a log that is compared as a whole,
 * which checks the order and also that nothing extra arrived. The backend's frame counter tells a
 * drawn frame from a skipped one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/actions/MoveBy.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/services/HostBridge.h"
#include "engine/services/WallClock.h"

namespace engine::test {
namespace {

class CoreDirectorTest : public CoreTest {
 protected:
  Director& director() { return *Director::getInstance(); }
  // Ownership goes to setBackend and the caller gets a plain pointer for pushing events and
  // reading counters. It is good until another backend is set, so a loop has to take a new one in
  // each pass.
  CoreFakeBackend* installBackend(Size frame) {
    auto backend = std::make_unique<CoreFakeBackend>(frame);
    CoreFakeBackend* raw = backend.get();
    setBackend(std::move(backend));
    return raw;
  }
};

TEST_F(CoreDirectorTest, DesignResolutionPolicies) {
  struct Case {
    Size frame;
    ResolutionPolicy policy;
    Size visible;
  };
  // The fixed side keeps its design length and sets the scale; the other side follows from the
  // window. At 720 by 1280 with fixed width the scale is 720 / 640 = 1.125, and 1280 / 1.125 gives
  // 1137.78. At 768 by 1024 with fixed height it is 1024 / 960, and 768 divided by that gives 720.
  const Case cases[] = {
      {{640, 960}, ResolutionPolicy::FixedWidth, {640, 960}},
      {{768, 1024}, ResolutionPolicy::FixedHeight, {720, 960}},
      {{720, 1280}, ResolutionPolicy::FixedWidth, {640, 1137.78f}},
      {{768, 1280}, ResolutionPolicy::FixedWidth, {640, 1066.67f}},
      {{1080, 1920}, ResolutionPolicy::FixedHeight, {540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
    // The backend has to be in place before the design size is set, because the visible size is
    // worked out from its frame.
    CoreFakeBackend* backend = installBackend(c.frame);
    director().setDesignResolutionSize(640, 960, c.policy);
    EXPECT_NEAR(director().getVisibleSize().width, c.visible.width, 0.01);
    EXPECT_NEAR(director().getVisibleSize().height, c.visible.height, 0.01);
    // Both give the visible size, which may differ from the 640 by 960 passed in: 720 by 960 in
    // the second case.
    EXPECT_EQ(director().getWinSize(), director().getVisibleSize());
    EXPECT_EQ(director().getVisibleOrigin(), Vec2(0, 0));
    EXPECT_EQ(director().getFrameSize(), c.frame);
    EXPECT_FLOAT_EQ(backend->viewScale, director().getScaleX());
    // The window's top-left pixel is the design's top-left corner; bottom-right likewise.
    Vec2 topLeft = director().convertToGL(Vec2(0, 0));
    Vec2 bottomRight = director().convertToGL(Vec2(c.frame.width, c.frame.height));
    // Window y runs down and design y runs up, so pixel row 0 comes out as the full visible
    // height.
    EXPECT_NEAR(topLeft.y, c.visible.height, 0.01);
    EXPECT_NEAR(bottomRight.x, c.visible.width, 0.01);
    EXPECT_NEAR(bottomRight.y, 0, 0.01);
  }
}

TEST_F(CoreDirectorTest, ReplaceSceneSwapsAtTheNextFrame) {
  Scene* first = Scene::create();
  director().runWithScene(first);
  EXPECT_EQ(director().getRunningScene(), first);
  EXPECT_TRUE(first->isRunning());
  Node* mover = Node::create();
  first->addChild(mover);
  mover->runAction(MoveBy::create(1, Vec2(10, 0)));

  Scene* second = Scene::create();
  // This queues the swap and nothing more; the first scene goes on running until a frame begins.
  director().replaceScene(second);
  EXPECT_EQ(director().getRunningScene(), first);
  EXPECT_FALSE(second->isRunning());
  // Keeps the old scene, and with it `mover`, alive past the swap so that both can still be read
  // below.
  first->retain();
  director().tick(0.1f);
  EXPECT_EQ(director().getRunningScene(), second);
  EXPECT_TRUE(second->isRunning());
  EXPECT_FALSE(first->isRunning());
  EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);  // the old scene was cleaned up
  // A tenth of a second of this move would give 1. It stays at 0 because the swap comes before
  // actions are stepped in that frame.
  EXPECT_EQ(mover->getPositionX(), 0);
  first->release();
  EXPECT_EQ(second->getContentSize(), director().getWinSize());
}

// A resized window keeps the whole area the scenes were laid out for, scaled to fit and
// centred between bars: never cut off, whatever the new shape.
TEST_F(CoreDirectorTest, AResizeLetterboxesTheSceneArea) {
  struct Case {
    Size frame;
    float scale;
    // The smaller of the two ratios sets the scale, and the space left over is split in two. At
    // 1270 by 990 the scale is 990 / 960 = 1.03125, the area is 660 pixels wide, and each bar is
    // (1270 - 660) / 2 = 305.
    Vec2 bars;  // pixels, from the bottom-left
  } cases[] = {
      {{1270, 990}, 990.f / 960, {(1270 - 640 * 990.f / 960) / 2, 0}},
      {{1200, 600}, 600.f / 960, {(1200 - 640 * 600.f / 960) / 2, 0}},
      {{640, 1200}, 1, {0, 120}},
      {{320, 480}, 0.5f, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
    CoreFakeBackend* backend = installBackend(Size(640, 960));
    // The layout is made at the design size first, so that what follows is a resize and not a
    // first layout.
    director().setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
    backend->setFrame(c.frame);
    // The director acts on the new frame size when it handles this event, so setFrame and the
    // event belong together.
    backend->push(BackendEvent::Type::Resize);
    director().pollEvents();
    // Applying the fixed width policy afresh at 1270 by 990 would give a height of about 499. A
    // resize must not do that, because scenes are already laid out for 960.
    EXPECT_EQ(director().getVisibleSize(), Size(640, 960)) << "the scenes' area is kept";
    EXPECT_FLOAT_EQ(director().getScaleX(), c.scale);
    EXPECT_NEAR(director().getLetterbox().x, c.bars.x, 0.01);
    EXPECT_NEAR(director().getLetterbox().y, c.bars.y, 0.01);
    // The area's corners are where the bars end; the window's centre is the design's centre.
    const Vec2 centre = director().convertToGL(Vec2(c.frame.width / 2, c.frame.height / 2));
    EXPECT_NEAR(centre.x, 320, 0.01);
    EXPECT_NEAR(centre.y, 480, 0.01);
    // The bars are given from the bottom-left and convertToGL takes pixels from the top-left. The
    // same numbers serve for both because opposite bars are equal.
    const Vec2 top = director().convertToGL(Vec2(c.bars.x, c.bars.y));
    EXPECT_NEAR(top.x, 0, 0.01);
    EXPECT_NEAR(top.y, 960, 0.01);
    // The backend draws the design origin at the bars' corner, and only inside the area.
    EXPECT_NEAR((0 - backend->viewOrigin.x) * backend->viewScale, c.bars.x, 0.01);
    EXPECT_NEAR((0 - backend->viewOrigin.y) * backend->viewScale, c.bars.y, 0.01);
    // The draw area is in whole pixels, so the expected values are rounded the same way. A width
    // of 0 stands for no limit, not for an empty area.
    if (c.bars.x > 0 || c.bars.y > 0) {
      EXPECT_EQ(backend->drawArea.x, static_cast<int>(std::lround(c.bars.x)));
      EXPECT_EQ(backend->drawArea.w, static_cast<int>(std::lround(c.frame.width - 2 * c.bars.x)));
      EXPECT_EQ(backend->drawArea.h, static_cast<int>(std::lround(c.frame.height - 2 * c.bars.y)));
    } else {
      EXPECT_EQ(backend->drawArea.w, 0) << "no bars: the whole window";
    }
  }
}

TEST_F(CoreDirectorTest, AnExposedOrResizedWindowIsRepaintedWhileStopped) {
  CoreFakeBackend* backend = installBackend(Size(640, 960));
  runScene();
  director().drawScene();
  director().stopAnimation();
  director().mainLoop();
  EXPECT_EQ(backend->frames, 1) << "stopped: nothing is drawn";
  backend->push(BackendEvent::Type::Expose);
  // Events are still handled while the animation is stopped, which is how the exposure gets its
  // repaint.
  director().mainLoop();
  EXPECT_EQ(backend->frames, 2);
  director().mainLoop();
  EXPECT_EQ(backend->frames, 2) << "one repaint per exposure";
  backend->setFrame(Size(900, 700));
  backend->push(BackendEvent::Type::Resize);
  director().mainLoop();
  EXPECT_EQ(backend->frames, 3);
  EXPECT_EQ(director().getTotalFrames(), 1u) << "a repaint lets no time pass";
}

// Frames are drawn only when something on screen changed: paused, nothing moves and nothing is
// drawn until a change comes; stopped, no frame is ticked at all.
TEST_F(CoreDirectorTest, PausedFramesDrawOnlyChangesStopAnimationStopsFrames) {
  CoreFakeBackend* backend = installBackend(Size(640, 960));
  Scene* scene = runScene();
  scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
  Node* mover = Node::create();
  scene->addChild(mover);
  mover->runAction(MoveBy::create(1, Vec2(60, 0)));

  director().drawScene();  // headless: exactly one animation interval
  // The move covers 60 in one second, so one frame of a sixtieth of a second takes it to 1.
  EXPECT_NEAR(mover->getPositionX(), 1, 1e-3);
  EXPECT_EQ(backend->frames, 1);
  // The colour layer accounts for the one draw call; the plain node moves but draws nothing
  // itself.
  EXPECT_EQ(backend->drawCalls, 1);
  EXPECT_TRUE(director().hasTimedWork());

  director().pause();
  EXPECT_FALSE(director().hasTimedWork());
  director().drawScene();
  EXPECT_NEAR(mover->getPositionX(), 1, 1e-3);
  EXPECT_EQ(backend->frames, 1);
  // Pausing holds back timed work, not changes made by hand, so this one still has to reach the
  // screen.
  mover->setScale(2);
  director().drawScene();
  EXPECT_EQ(backend->frames, 2);
  director().resume();

  director().stopAnimation();
  director().mainLoop();
  EXPECT_EQ(backend->frames, 2);
  EXPECT_NEAR(mover->getPositionX(), 1, 1e-3);
  director().startAnimation();
  director().mainLoop();
  EXPECT_EQ(backend->frames, 3);
  // One interval further on and no more: the time spent stopped is not made up for.
  EXPECT_NEAR(mover->getPositionX(), 2, 1e-3);
}

// A still scene costs no frame, whichever way it stands still; every kind of change draws one.
TEST_F(CoreDirectorTest, OnlyAChangeOnScreenDrawsAFrame) {
  CoreFakeBackend* backend = installBackend(Size(640, 960));
  Scene* scene = runScene();
  Node* node = Node::create();
  scene->addChild(node);
  Node* offstage = Node::create();
  // It has no parent to hold it, and the pool is emptied at the end of a frame, so without this it
  // would be gone before it is used.
  offstage->retain();
  director().drawScene();
  const int first = backend->frames;
  EXPECT_EQ(first, 1);
  node->setPosition(node->getPosition());  // same value: nothing to draw
  offstage->setPosition(Vec2(5, 5));       // not on screen
  node->schedule([](float) {}, "idle");    // a timer that changes nothing
  director().drawScene();
  EXPECT_EQ(backend->frames, first);

  // The order matters. The child has to be added before the children are removed, or that removal
  // would change nothing and draw nothing. The node is hidden by then, yet adding and removing its
  // children still count as changes.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"position", [&] { node->setPosition(Vec2(3, 4)); }},
      {"rotation", [&] { node->setRotation(10); }},
      {"opacity", [&] { node->setOpacity(10); }},
      {"visible", [&] { node->setVisible(false); }},
      {"child added", [&] { node->addChild(Node::create()); }},
      {"children removed", [&] { node->removeAllChildren(); }},
      {"exposed", [&] { backend->push(BackendEvent::Type::Expose); }},
      {"clear colour", [&] { director().setClearColor(Color4B(1, 2, 3, 255)); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const int before = backend->frames;
    change();
    director().drawScene();
    EXPECT_EQ(backend->frames, before + 1);
    // A second frame with no new change must draw nothing, which shows that the first one used the
    // change up.
    director().drawScene();
    EXPECT_EQ(backend->frames, before + 1);
  }
  offstage->release();
}

TEST_F(CoreDirectorTest, FramesWorkWithoutABackend) {
  Scene* scene = runScene();
  Node* node = Node::create();
  scene->addChild(node);
  node->runAction(MoveBy::create(1, Vec2(10, 0)));
  director().setFixedDeltaTime(0.5f);
  director().drawScene();
  // Zero turns the fixed step off again; the setting lives in the shared director.
  director().setFixedDeltaTime(0);
  EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
  // The pool is emptied at the end of a frame even when there is no backend to draw with.
  EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(CoreDirectorTest, AFixedTickStepsTheWallClockByExactlyEachFrame) {
  runScene();
  director().setFixedDeltaTime(1.0f / 60);
  ASSERT_TRUE(WallClock::isStepped());
  const int64_t start = WallClock::nowMicros();
  for (int i = 0; i < 36; ++i) director().drawScene();
  // A sixtieth of a second is not a whole number of microseconds. Cutting each step down to 16666
  // would give 599976 here, so the fraction has to be carried from frame to frame.
  EXPECT_EQ(WallClock::nowMicros() - start, 600000);  // 36 ticks: exactly 600 ms
  director().pause();                                 // wall time passes while the game is paused
  for (int i = 0; i < 24; ++i) director().drawScene();
  director().resume();
  // 36 running and 24 paused frames make 60, one full second. It is exactly 1000000 microseconds,
  // so cutting both times down to milliseconds loses the same remainder and the difference is
  // exactly 1000.
  EXPECT_EQ(WallClock::nowMillis() - start / 1000, 1000);
  director().setFixedDeltaTime(0);
  EXPECT_FALSE(WallClock::isStepped());
  // Real time moves on its own and never backwards.
  const int64_t real = WallClock::nowMicros();
  EXPECT_GE(WallClock::nowMicros(), real);
}

// A layer that logs touches (design points) and the back key.
class InputLayer : public Layer {
 public:
  // The log belongs to the caller and has to outlive the layer. The layer comes back autoreleased,
  // so it needs a parent before the pool is next cleared.
  static InputLayer* create(std::vector<std::string>* log) {
    auto* l = new InputLayer();
    l->init();
    l->log_ = log;
    l->autorelease();
    return l;
  }
  bool onTouchBegan(Touch* t) override {
    log_->push_back("began " + point(t->getLocation()));
    // Claims the touch; the later moves and the end or cancel come to this layer because of it.
    return true;
  }
  void onTouchMoved(Touch* t) override { log_->push_back("moved " + point(t->getLocation())); }
  void onTouchEnded(Touch* t) override { log_->push_back("ended " + point(t->getLocation())); }
  void onTouchCancelled(Touch*) override { log_->push_back("cancelled"); }
  void keyBackClicked() override { log_->push_back("back"); }
  void keyPressed(KeyCode key) override { log_->push_back("key " + std::to_string(static_cast<int>(key))); }
  void mouseWheelScrolled(float notches) override {
    log_->push_back("wheel " + std::to_string(static_cast<int>(notches)));
  }

 private:
  // Coordinates are cut to whole numbers, so tests should pick points that map to whole design
  // units.
  static std::string point(const Vec2& p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }
  std::vector<std::string>* log_ = nullptr;
};

TEST_F(CoreDirectorTest, BackendEventsReachTouchKeypadAndLifecycle) {
  CoreFakeBackend* backend = installBackend(Size(320, 480));  // half the design size
  director().setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
  std::vector<std::string> log;
  InputLayer* layer = InputLayer::create(&log);
  layer->setTouchEnabled(true);
  layer->setKeypadEnabled(true);
  runScene()->addChild(layer);
  director().setLifecycleHandlers([&] { log.push_back("background"); }, [&] { log.push_back("foreground"); });

  backend->push(BackendEvent::Type::TouchMove, Vec2(1, 1));  // hover: no touch
  // The window is half the design size, so pixels count double, and y is measured from the other
  // end: 10 gives 20, and 480 - 470 = 10 gives 20. In the same way (30, 0) becomes 60,960.
  backend->push(BackendEvent::Type::TouchDown, Vec2(10, 470));
  backend->push(BackendEvent::Type::TouchMove, Vec2(20, 460));
  backend->push(BackendEvent::Type::TouchUp, Vec2(30, 0));
  backend->push(BackendEvent::Type::BackKey);
  // Key and wheel events carry data in fields of their own, so they are filled in by hand and put
  // on the same queue, keeping their place among the others.
  BackendEvent key;
  key.type = BackendEvent::Type::Key;
  key.key = KeyCode::End;
  backend->events.push_back(key);
  BackendEvent wheel;
  wheel.type = BackendEvent::Type::Wheel;
  wheel.wheelY = -2;
  backend->events.push_back(wheel);
  backend->push(BackendEvent::Type::Background);
  backend->push(BackendEvent::Type::Foreground);
  backend->push(BackendEvent::Type::Quit);
  // One frame handles the whole queue, in the order of the pushes. Quit leaves no line in the log;
  // it shows in shouldQuit alone.
  director().drawScene();
  EXPECT_EQ(log, (std::vector<std::string>{"began 20,20", "moved 40,40", "ended 60,960", "back",
                                           "key " + std::to_string(static_cast<int>(KeyCode::End)),
                                           "wheel -2", "background", "foreground"}));
  EXPECT_TRUE(director().shouldQuit());
}

// A finger cannot stay down while the game is away: its claimer hears a cancel, not a later end.
TEST_F(CoreDirectorTest, GoingToTheBackgroundCancelsTheTouchThatIsDown) {
  CoreFakeBackend* backend = installBackend(Size(640, 960));
  std::vector<std::string> log;
  InputLayer* layer = InputLayer::create(&log);
  layer->setTouchEnabled(true);
  runScene()->addChild(layer);
  director().setLifecycleHandlers([&] { log.push_back("background"); }, [&] { log.push_back("foreground"); });

  backend->push(BackendEvent::Type::TouchDown, Vec2(10, 950));
  backend->push(BackendEvent::Type::Background);
  backend->push(BackendEvent::Type::Foreground);
  // The touch was given up on going to the background, and coming back does not revive it. This
  // move and the release after it belong to no touch and must reach nobody.
  backend->push(BackendEvent::Type::TouchMove, Vec2(20, 940));
  backend->push(BackendEvent::Type::TouchUp, Vec2(20, 940));
  director().drawScene();
  EXPECT_EQ(log, (std::vector<std::string>{"began 10,10", "cancelled", "background", "foreground"}));
}

TEST_F(CoreDirectorTest, SceneReplacedFromATouchHandlerSwapsAtTheNextFrame) {
  struct Replacer : Layer {
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchEnded(Touch*) override { Director::getInstance()->replaceScene(next); }
    Scene* next = nullptr;
  };
  CoreFakeBackend* backend = installBackend(Size(640, 960));
  Scene* first = runScene();
  auto* layer = new Replacer();
  layer->init();
  layer->autorelease();
  layer->setTouchEnabled(true);
  first->addChild(layer);
  Scene* second = Scene::create();
  // Nothing else holds the second scene until the touch ends, and a raw pointer in the layer does
  // not count as a reference.
  second->retain();
  layer->next = second;
  backend->push(BackendEvent::Type::TouchDown, Vec2(5, 5));
  backend->push(BackendEvent::Type::TouchUp, Vec2(5, 5));
  director().drawScene();
  // The handler asks for the swap while this frame is already under way, so the first scene stays
  // to the end of it.
  EXPECT_EQ(director().getRunningScene(), first);
  director().drawScene();
  EXPECT_EQ(director().getRunningScene(), second);
  second->release();
}

TEST_F(CoreDirectorTest, KeypadChangesDuringDispatchAreSafe) {
  struct Key : KeypadDelegate {
    explicit Key(std::function<void()> f) : fn(std::move(f)) {}
    void keyBackClicked() override { fn(); }
    std::function<void()> fn;
  };
  KeypadDispatcher& keypad = *director().getKeypadDispatcher();
  std::vector<std::string> log;
  // Declared before `first` because its callback refers to both. The dispatcher holds plain
  // pointers to these locals, so they have to be taken out again before the test returns.
  Key later([&] { log.push_back("later"); });
  Key second([&] { log.push_back("second"); });
  Key first([&] {
    log.push_back("first");
    keypad.removeDelegate(&second);
    keypad.addDelegate(&later);
  });
  keypad.addDelegate(&first);
  keypad.addDelegate(&second);
  keypad.dispatchBackClicked();
  // A delegate removed during a dispatch is skipped even though its turn had not come, and one
  // added during it waits for the next press.
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  keypad.removeDelegate(&first);
  keypad.dispatchBackClicked();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "later"}));
  keypad.removeAllDelegates();
}

// The host's answers: never inside the call that caused them, always at the start of a later
// frame, and what a delivered call posts waits for the frame after.
TEST_F(CoreDirectorTest, HostCallsArriveAtTheStartOfALaterFrame) {
  std::vector<std::string> log;
  // Answering "1" posts "2" from inside a delivery, which tests that a frame does not also deliver
  // what its own calls add.
  HostBridge::registerNativeMethod("host/Test", "answer", [&](const std::vector<std::string>& args) {
    log.push_back("answer " + args.at(0));
    if (args.at(0) == "1") HostBridge::postNativeCall("host/Test", "answer", {"2"});
  });
  HostBridge::registerStaticMethod("host/Test", "ask", "()V", [&](const std::vector<std::string>&) {
    HostBridge::postNativeCall("host/Test", "answer", {"1"});
    // No handler is registered under this name; the call has to be used up without stopping the
    // ones around it.
    HostBridge::postNativeCall("host/Test", "missing");
    return std::string();
  });
  ASSERT_TRUE(HostBridge::callStaticVoidMethod("host/Test", "ask", "()V"));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(HostBridge::hasPendingNativeCalls());
  director().drawScene();
  EXPECT_EQ(log, (std::vector<std::string>{"answer 1"}));
  director().tick(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"answer 1", "answer 2"}));
  EXPECT_FALSE(HostBridge::hasPendingNativeCalls());
  HostBridge::postNativeCall("host/Test", "answer", {"3"});
  director().reset();  // a reset drops what was not delivered
  director().tick(1.0f / 60);
  // Still the two answers from before: "3" was posted and then dropped by the reset, so this tick
  // had nothing to deliver.
  EXPECT_EQ(log.size(), 2u);
  // The registered functions refer to the local log, so both tables have to be emptied before it
  // goes out of scope.
  HostBridge::unregisterAll();
  HostBridge::unregisterNativeMethods();
}

TEST_F(CoreDirectorTest, AKeypadCaptureHearsTheBackKeyAlone) {
  struct Key : KeypadDelegate {
    void keyBackClicked() override { ++presses; }
    int presses = 0;
  };
  KeypadDispatcher& keypad = *director().getKeypadDispatcher();
  Key scene, overlay;
  keypad.addDelegate(&scene);
  // The capture is not in the delegate list. It stands in front of the list and takes the key,
  // while the scene's delegate stays registered behind it.
  keypad.setCapture(&overlay);
  keypad.dispatchBackClicked();
  EXPECT_EQ(scene.presses, 0);
  EXPECT_EQ(overlay.presses, 1);
  // Null ends the capture, and the key goes back to the delegates without their being added again.
  keypad.setCapture(nullptr);
  keypad.dispatchBackClicked();
  EXPECT_EQ(scene.presses, 1);
  keypad.removeAllDelegates();
}

TEST_F(CoreDirectorTest, NotificationObserversChangedDuringAPost) {
  NotificationCenter& center = *NotificationCenter::getInstance();
  // The addresses of these serve as observer identities; their values are not used.
  int a = 0, b = 0, c = 0;
  std::vector<std::string> log;
  center.addObserver(
      &a,
      [&](Ref* object) {
        EXPECT_EQ(object, nullptr);
        log.push_back("a");
        // Three changes during one post: the observer removes itself by name, removes b under both
        // its names, and adds c.
        center.removeObserver(&a, "changed");
        center.removeAllObservers(&b);
        center.addObserver(
            &c, [&](Ref*) { log.push_back("c"); }, "changed");
      },
      "changed");
  // Registered after a, so that it is still waiting for its turn when a's callback removes it.
  center.addObserver(
      &b, [&](Ref*) { log.push_back("b"); }, "changed");
  center.addObserver(
      &b, [&](Ref*) { log.push_back("other"); }, "other");
  center.postNotification("changed");
  // b was removed before its turn, and c was added too late for this post; it hears the next one.
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(center.observerCount(), 1u);
  center.postNotification("changed");
  // b's second registration went with the first, so nobody hears this.
  center.postNotification("other");
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

}  // namespace
}  // namespace engine::test
