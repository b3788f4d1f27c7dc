#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/core/GameInput.h"
#include "engine/core/StepClock.h"

namespace engine {

class ActionManager;
class FocusDispatcher;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

// How the design resolution fits the window: one side is kept, the other follows the window's
// shape (so the whole window is used and nothing is cut off along the kept side).
enum class ResolutionPolicy { FixedHeight, FixedWidth };

// Runs the game: the running scene, the frame (events, timers, actions, drawing, pool drain),
// the design resolution and the services every node shares. One instance, for the whole run.
// Works without a backend (tests): then frames tick but nothing is drawn or polled.
class Director {
 public:
  static Director* getInstance();

  // --- scenes (no stack: every change replaces the running scene) ---
  // With nothing running the scene starts at once; otherwise this is replaceScene.
  void runWithScene(Scene* scene);
  // The old scene leaves (onExit, cleanup) and the new one enters at the start of the next
  // frame; with nothing running, at once.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return runningScene_; }

  // --- time ---
  // Paused: timers and actions stand still; a frame is still drawn when something changes.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // Stopped: mainLoop() only polls events; no frame is ticked or drawn.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }
  // A fixed dt for every frame (headless runs, reproducible); 0 = measure real time. A headless
  // backend ticks by the animation interval unless a fixed dt was set. A fixed dt also steps
  // the WallClock by each frame's dt, so debounces replay exactly.
  void setFixedDeltaTime(float dt);
  float getFixedDeltaTime() const { return fixedDeltaTime_; }
  // The longest dt a frame may use, so a stall does not jump the game ahead.
  static constexpr float kMaxDeltaTime = 0.1f;
  float getDeltaTime() const { return deltaTime_; }
  unsigned long getTotalFrames() const { return totalFrames_; }

  // --- resolution ---
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design size after the policy adapted it to the window (what scenes fill).
  const Size& getWinSize() const { return winSize_; }
  const Size& getVisibleSize() const { return visibleSize_; }
  const Vec2& getVisibleOrigin() const { return visibleOrigin_; }
  // The window in pixels (the design size when there is no backend).
  Size getFrameSize() const;
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Window pixel (origin top-left, y down) to design point (origin bottom-left, y up).
  Vec2 convertToGL(const Vec2& windowPoint) const;
  // Where the scene's area starts in the window, in pixels from the bottom-left corner: 0 until
  // the window is resized, then the bars that keep the whole area visible and centred.
  const Vec2& getLetterbox() const { return letterbox_; }
  void setClearColor(const Color4B& color) {
    clearColor_ = color;
    markDirty();
  }

  // --- frames ---
  // One frame: events, pending scene change, async texture loads, timers and actions (unless
  // paused), drawing onto the backend when something on screen changed (see markDirty), then
  // the autorelease pool is drained.
  void drawScene();
  // One iteration of the window's loop (what runMainLoop calls, and what a browser's frame
  // callback may call): with nothing moving, first waits on the backend's events (or a short
  // timeout); then polls the events and, while animating, runs as many fixed steps of
  // StepClock::kStepSeconds as the time since the last iteration holds (a few at most, the rest
  // carried) and draws once if anything changed. Stopped, it only polls and repaints an exposed
  // window. The game thus advances by whole steps at any frame rate.
  void mainLoop();
  // Blocks running mainLoop() until end() (the windowed app): one iteration per animation
  // interval (the frame rate) while anything is scheduled, moving or changed; otherwise the
  // iteration sleeps until the next event.
  void runMainLoop();
  // The clock mainLoop() reads, in seconds (tests drive frame rates with a fake one); empty:
  // the steady clock.
  void setLoopClock(std::function<double()> clock) { loopClock_ = std::move(clock); }

  // --- input: the one way outside input reaches the game ---
  // The backend's touches, keys and lifecycle come through here, and so does a replay's. They
  // wait, in order, for the next step, where they are handed on after the scene change and the
  // host's answers, before timers and actions; while the animation is stopped (the game is in
  // the background) no step runs, and mainLoop() hands them on between steps.
  void receiveInput(const GameInput& input) { pendingInput_.push_back(input); }
  // Hands an input on now, between two steps (a replay's input recorded so).
  void dispatchInputNow(const GameInput& input) { dispatchInput(input, false); }
  // Told of every input as it is handed to the game, with the number of the step it is handed
  // to (inStep), or of the step it came before (between steps) (recording a replay). A touch
  // move or end with no touch down is not handed on, nor told.
  void setInputObserver(std::function<void(unsigned long step, bool inStep, const GameInput&)> observer) {
    inputObserver_ = std::move(observer);
  }
  // Whether the backend's input reaches the game at all (a replay shown as a film takes none);
  // empty: all of it.
  void setBackendInputFilter(std::function<bool(const GameInput&)> filter) {
    backendInputFilter_ = std::move(filter);
  }
  // Called at the start of every step with its number, before anything of it runs (a replay
  // hands over that step's input there); false: the step does not run (a replay at its end).
  // While the animation is stopped, mainLoop() calls it each iteration with the next step's
  // number (what came before that step may start the animation again).
  void setStepHandler(std::function<bool(unsigned long step)> handler) { stepHandler_ = std::move(handler); }
  // Steps run since start: the game's own time, the same in a window and headless.
  unsigned long getStepCount() const { return stepCount_; }
  // The scenes are laid out for exactly this area from now on, letterboxed into the window
  // whatever its shape (a replay plays on the area it was recorded on).
  void setWinSizeLetterboxed(const Size& size);
  // One turn of the loop for a host that owns it (the browser's frame callback): mainLoop()
  // without its wait. `afterWait`: the host waited for an event rather than for a frame time, so
  // no game time passed. True when the next turn has something to tick or draw; otherwise the
  // host may wait for an event, waking now and then for work handed over without one.
  bool runLoopTurn(bool afterWait);
  // Something drawn changed (a node moved, a texture or label changed, the window was exposed):
  // the next frame draws. Unchanged frames are not drawn, so a resting screen costs nothing.
  static void markDirty() { sDirty_ = true; }
  static bool isDirty() { return sDirty_; }
  // The next frame draws the whole window again (it was exposed, or a benchmark wants it).
  void redrawAll();
  // Frames actually drawn onto the backend since start (tests of the idle loop, benchmarks).
  unsigned long getDrawnFrames() const { return drawnFrames_; }
  // Whether the next frame has timers, updates or actions to run (the loop's reason to tick).
  bool hasTimedWork() const;
  // Scene change, timers and actions for dt seconds; no events, no drawing, no pool drain.
  void tick(float dt);
  // Reads the backend's events: touches and keys are queued for the next step, the window's
  // own events are handled at once; drawScene() and mainLoop() do this themselves.
  void pollEvents();

  // Asks the loop to stop.
  void end() { quit_ = true; }
  bool shouldQuit() const { return quit_; }
  bool isRunningLoop() const { return !quit_; }

  // The application's answer to going to the background and coming back.
  void setLifecycleHandlers(std::function<void()> onBackground, std::function<void()> onForeground);

  // Back to a fresh state for tests: the scene leaves, every timer, action, delegate and
  // observer is dropped, time runs again; the design resolution is kept.
  void reset();

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
  KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }
  FocusDispatcher* getFocusDispatcher() const { return focusDispatcher_.get(); }

 private:
  Director();
  ~Director();
  void applyPendingScene();
  void advance(float dt);
  // One step: the step handler, the scene change, the host's answers, the queued input, texture
  // loads, then timers and actions for dt.
  void runStep(float dt);
  void dispatchInput(const GameInput& input, bool inStep);
  void dispatchPendingInput(bool inStep);
  double loopSeconds() const;
  void updateResolution();
  // After a resize: the scenes keep the area they were laid out for, scaled whole into the new
  // window and centred (letterbox), so nothing of it is ever cut off.
  void refitToFrame();
  void applyViewTransform();
  // Draws the running scene onto the backend (no time passes).
  void render();
  float nextDeltaTime();
  // Whether the loop has anything to step or draw (else it may wait for an event).
  bool hasLoopWork() const;
  // mainLoop() after its wait: the events, the steps due, one drawing.
  void loopTurn();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<TouchDispatcher> touchDispatcher_;
  std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
  std::unique_ptr<FocusDispatcher> focusDispatcher_;

  Scene* runningScene_ = nullptr;  // retained
  Scene* nextScene_ = nullptr;     // retained
  bool paused_ = false;
  bool animating_ = true;
  bool quit_ = false;
  bool touchDown_ = false;
  double animationInterval_ = 1.0 / 60;
  float fixedDeltaTime_ = 0;
  float deltaTime_ = 0;
  unsigned long totalFrames_ = 0;
  unsigned long drawnFrames_ = 0;
  const void* drawnBackend_ = nullptr;  // only compared, never used
  static inline bool sDirty_ = true;
  bool haveLastFrameTime_ = false;
  std::chrono::steady_clock::time_point lastFrameTime_;
  unsigned long stepCount_ = 0;
  StepClock stepClock_;
  std::function<double()> loopClock_;
  std::deque<GameInput> pendingInput_;
  std::function<void(unsigned long, bool, const GameInput&)> inputObserver_;
  std::function<bool(const GameInput&)> backendInputFilter_;
  std::function<bool(unsigned long)> stepHandler_;

  Size designSize_{640, 960};
  ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
  Size winSize_{640, 960};
  Size visibleSize_{640, 960};
  Vec2 visibleOrigin_;
  Vec2 letterbox_;
  float scaleX_ = 1, scaleY_ = 1;
  // The window asked to be painted again (exposed or resized) while no frame was drawn.
  bool redrawPending_ = false;
  Color4B clearColor_{0, 0, 0, 255};

  std::function<void()> onBackground_, onForeground_;
};

}  // namespace engine
