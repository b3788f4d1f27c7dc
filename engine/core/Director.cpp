#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/backend/Backend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/ActionManager.h"
#include "engine/core/FocusDispatcher.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/services/HostBridge.h"
#include "engine/services/WallClock.h"

namespace engine {

namespace {
// The mouse (and a single finger) is touch 0.
constexpr int kMouseTouchId = 0;
// With nothing to tick the loop sleeps on events, but wakes this often for work another thread
// hands over without an event (background texture loads, host answers).
constexpr int kIdleWaitMs = 100;
}  // namespace

Director* Director::getInstance() {
  // Never destroyed: nodes released by static destructors still reach the scheduler.
  static Director* instance = new Director();
  return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      focusDispatcher_(std::make_unique<FocusDispatcher>(*touchDispatcher_)) {}

Director::~Director() = default;

// --- scenes ---

void Director::runWithScene(Scene* scene) {
  replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  markDirty();
  if (!runningScene_) {
    safeAssign(runningScene_, scene);
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
    return;
  }
  safeAssign(nextScene_, scene);
}

void Director::applyPendingScene() {
  if (!nextScene_) return;
  Scene* next = nextScene_;
  nextScene_ = nullptr;  // the reference moves to runningScene_
  if (runningScene_ && runningScene_ != next) {
    Scene* old = runningScene_;
    old->onExit();
    old->cleanup();
    runningScene_ = nullptr;
    old->release();
  }
  if (runningScene_ == next) {
    next->release();  // asked to replace the running scene with itself: nothing changes
    return;
  }
  runningScene_ = next;
  markDirty();
  runningScene_->onEnter();
  runningScene_->onEnterTransitionDidFinish();
}

// --- time ---

void Director::pause() {
  paused_ = true;
}

void Director::resume() {
  paused_ = false;
  // Real time: the paused span is not handed to the game as one long frame.
  haveLastFrameTime_ = false;
  stepClock_.restart();
}

void Director::stopAnimation() {
  animating_ = false;
}

void Director::startAnimation() {
  animating_ = true;
  haveLastFrameTime_ = false;
  stepClock_.restart();
}

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0) animationInterval_ = seconds;
}

float Director::nextDeltaTime() {
  if (fixedDeltaTime_ > 0) return fixedDeltaTime_;
  Backend* backend = currentBackend();
  if (backend && backend->isHeadless()) return static_cast<float>(animationInterval_);
  const auto now = std::chrono::steady_clock::now();
  float dt = static_cast<float>(animationInterval_);
  if (haveLastFrameTime_) dt = std::chrono::duration<float>(now - lastFrameTime_).count();
  lastFrameTime_ = now;
  haveLastFrameTime_ = true;
  return std::clamp(dt, 0.0f, kMaxDeltaTime);
}

// --- resolution ---

Size Director::getFrameSize() const {
  if (Backend* backend = currentBackend()) {
    const Size frame = backend->frameSize();
    if (frame.width > 0 && frame.height > 0) return frame;
  }
  return designSize_;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) return;
  designSize_ = Size(width, height);
  policy_ = policy;
  updateResolution();
}

void Director::updateResolution() {
  const Size frame = getFrameSize();
  if (policy_ == ResolutionPolicy::FixedHeight) {
    scaleX_ = scaleY_ = frame.height / designSize_.height;
    winSize_ = Size(frame.width / scaleX_, designSize_.height);
  } else {
    scaleX_ = scaleY_ = frame.width / designSize_.width;
    winSize_ = Size(designSize_.width, frame.height / scaleY_);
  }
  visibleSize_ = winSize_;
  visibleOrigin_ = Vec2::zero();
  letterbox_ = Vec2::zero();
  applyViewTransform();
}

void Director::refitToFrame() {
  const Size frame = getFrameSize();
  if (frame.width <= 0 || frame.height <= 0 || winSize_.width <= 0 || winSize_.height <= 0) return;
  scaleX_ = scaleY_ = std::min(frame.width / winSize_.width, frame.height / winSize_.height);
  letterbox_ =
      Vec2((frame.width - winSize_.width * scaleX_) / 2, (frame.height - winSize_.height * scaleY_) / 2);
  applyViewTransform();
}

void Director::applyViewTransform() {
  markDirty();
  Backend* backend = currentBackend();
  if (!backend) return;
  // The backend's origin is in design points: the bars shift it by their width in points.
  backend->setViewTransform(
      scaleX_, scaleY_,
      Vec2(visibleOrigin_.x - letterbox_.x / scaleX_, visibleOrigin_.y - letterbox_.y / scaleY_));
  if (letterbox_.x == 0 && letterbox_.y == 0) {
    backend->setDrawArea(0, 0, 0, 0);
  } else {
    const Size frame = getFrameSize();
    backend->setDrawArea(static_cast<int>(std::lround(letterbox_.x)),
                         static_cast<int>(std::lround(letterbox_.y)),
                         static_cast<int>(std::lround(frame.width - 2 * letterbox_.x)),
                         static_cast<int>(std::lround(frame.height - 2 * letterbox_.y)));
  }
}

void Director::setWinSizeLetterboxed(const Size& size) {
  if (size.width <= 0 || size.height <= 0) return;
  winSize_ = visibleSize_ = size;
  visibleOrigin_ = Vec2::zero();
  refitToFrame();
}

Vec2 Director::convertToGL(const Vec2& windowPoint) const {
  const Size frame = getFrameSize();
  return {(windowPoint.x - letterbox_.x) / scaleX_ + visibleOrigin_.x,
          (frame.height - windowPoint.y - letterbox_.y) / scaleY_ + visibleOrigin_.y};
}

// --- frames ---

void Director::setLifecycleHandlers(std::function<void()> onBackground, std::function<void()> onForeground) {
  onBackground_ = std::move(onBackground);
  onForeground_ = std::move(onForeground);
}

void Director::pollEvents() {
  Backend* backend = currentBackend();
  if (!backend) return;
  BackendEvent event;
  while (backend->pollEvent(event)) {
    GameInput input;
    bool isInput = true;
    switch (event.type) {
      case BackendEvent::Type::TouchDown:
        input.type = GameInput::Type::TouchDown;
        input.point = convertToGL(event.windowPoint);
        break;
      case BackendEvent::Type::TouchMove:
        input.type = GameInput::Type::TouchMove;
        input.point = convertToGL(event.windowPoint);
        break;
      case BackendEvent::Type::TouchUp:
        input.type = GameInput::Type::TouchUp;
        input.point = convertToGL(event.windowPoint);
        break;
      case BackendEvent::Type::BackKey:
        input.type = GameInput::Type::BackKey;
        break;
      case BackendEvent::Type::Key:
        input.type = GameInput::Type::Key;
        input.key = event.key;
        break;
      case BackendEvent::Type::Wheel:
        input.type = GameInput::Type::Wheel;
        input.wheelY = event.wheelY;
        break;
      case BackendEvent::Type::Background:
        input.type = GameInput::Type::Background;
        break;
      case BackendEvent::Type::Foreground:
        input.type = GameInput::Type::Foreground;
        break;
      case BackendEvent::Type::Resize:
        isInput = false;
        refitToFrame();
        redrawPending_ = true;
        break;
      case BackendEvent::Type::Expose:
        isInput = false;
        redrawPending_ = true;
        redrawAll();
        break;
      case BackendEvent::Type::Quit:
        isInput = false;
        end();
        break;
      case BackendEvent::Type::None:
        isInput = false;
        break;
    }
    if (isInput && (!backendInputFilter_ || backendInputFilter_(input))) receiveInput(input);
    event = BackendEvent();
  }
}

void Director::dispatchPendingInput(bool inStep) {
  // Taken off the queue one by one: a handler may receive more input (it waits for the next step).
  for (std::size_t n = pendingInput_.size(); n > 0 && !pendingInput_.empty(); --n) {
    const GameInput input = pendingInput_.front();
    pendingInput_.pop_front();
    dispatchInput(input, inStep);
  }
}

void Director::dispatchInput(const GameInput& input, bool inStep) {
  switch (input.type) {
    case GameInput::Type::TouchDown:
      touchDown_ = true;
      break;
    case GameInput::Type::TouchMove:
    case GameInput::Type::TouchUp:
      // Mouse motion with no button down is not a touch.
      if (!touchDown_) return;
      break;
    default:
      break;
  }
  if (inputObserver_) inputObserver_(stepCount_, inStep, input);
  switch (input.type) {
    case GameInput::Type::TouchDown:
      focusDispatcher_->pointerUsed();
      touchDispatcher_->touchBegan(kMouseTouchId, input.point);
      break;
    case GameInput::Type::TouchMove:
      touchDispatcher_->touchMoved(kMouseTouchId, input.point);
      break;
    case GameInput::Type::TouchUp:
      touchDown_ = false;
      touchDispatcher_->touchEnded(kMouseTouchId, input.point);
      break;
    case GameInput::Type::BackKey:
      keypadDispatcher_->dispatchBackClicked();
      break;
    case GameInput::Type::Key:
      // The focus keys move and press the focus; the rest go to the screens.
      if (!focusDispatcher_->handleKey(input.key)) keypadDispatcher_->dispatchKeyPressed(input.key);
      break;
    case GameInput::Type::Wheel:
      keypadDispatcher_->dispatchMouseWheel(input.wheelY);
      break;
    case GameInput::Type::Background:
      // A finger cannot stay down while the game is away: its claimer hears a cancel now
      // rather than a stray end (or nothing) after the return.
      touchDown_ = false;
      touchDispatcher_->cancelAllTouches();
      if (onBackground_) onBackground_();
      break;
    case GameInput::Type::Foreground:
      if (onForeground_) onForeground_();
      break;
  }
}

void Director::tick(float dt) {
  applyPendingScene();
  HostBridge::deliverNativeCalls();
  advance(dt);
}

void Director::setFixedDeltaTime(float dt) {
  fixedDeltaTime_ = dt;
  if ((dt > 0) != WallClock::isStepped()) WallClock::setStepped(dt > 0);
}

void Director::advance(float dt) {
  deltaTime_ = dt;
  // Wall time passes while paused too.
  WallClock::advanceFrame(dt);
  if (!paused_) {
    // Actions first, then updates and timers, as a frame's callbacks expect moved nodes.
    actionManager_->update(dt);
    scheduler_->update(dt);
  }
}

void Director::runStep(float dt) {
  if (stepHandler_ && !stepHandler_(stepCount_)) return;
  applyPendingScene();
  // The host's answers, queued since the last step, arrive before anything else runs.
  HostBridge::deliverNativeCalls();
  dispatchPendingInput(true);
  TextureCache::getInstance()->processAsyncCompletions();
  // A scene replaced during this step's input or callbacks swaps at the start of the next.
  advance(dt);
  focusDispatcher_->update();
  ++stepCount_;
}

void Director::drawScene() {
  const float dt = nextDeltaTime();
  pollEvents();
  runStep(dt);
  render();
  ++totalFrames_;
  AutoreleasePool::instance().clear();
}

void Director::render() {
  redrawPending_ = false;
  Backend* backend = currentBackend();
  // A backend installed since the last frame has nothing of this scene on it yet.
  if (backend != drawnBackend_) sDirty_ = true;
  if (backend && sDirty_ && backend->wantsFrames()) {
    backend->beginFrame(clearColor_);
    if (runningScene_) runningScene_->visit(*backend, AffineTransform::identity());
    backend->endFrame();
    ++drawnFrames_;
    drawnBackend_ = backend;
    // Cleared after the visit: labels bringing their texture up to date while drawn are part
    // of this frame, not a reason for the next.
    sDirty_ = false;
  }
}

double Director::loopSeconds() const {
  if (loopClock_) return loopClock_();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Director::mainLoop() {
  if (!hasLoopWork()) {
    // Nothing to tick or draw: sleep until the window has something to say.
    if (Backend* backend = currentBackend()) {
      backend->waitEvent(kIdleWaitMs);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(kIdleWaitMs));
    }
    // No game time passed while nothing was scheduled: an event gets its step at once.
    stepClock_.restart();
  }
  loopTurn();
}

bool Director::runLoopTurn(bool afterWait) {
  // The host waited for an event, not for a frame: no game time passed meanwhile.
  if (afterWait) stepClock_.restart();
  loopTurn();
  return !quit_ && hasLoopWork();
}

bool Director::hasLoopWork() const {
  return animating_ && (sDirty_ || hasTimedWork() || !pendingInput_.empty());
}

void Director::loopTurn() {
  // The window's steps are the game's clock: the debounces read them, as headless, so a replay
  // meets every debounce as the player did.
  if (!WallClock::isStepped()) WallClock::setStepped(true, WallClock::nowMicros());
  pollEvents();
  // Stopped (in the background), no step takes the input: it is handed on now, so the return
  // to the foreground is heard; a replay hands over what came before the next step.
  if (!animating_) {
    if (stepHandler_) stepHandler_(stepCount_);
    dispatchPendingInput(false);
  }
  if (animating_) {
    const int steps = stepClock_.stepsDue(loopSeconds());
    for (int i = 0; i < steps && animating_; ++i) {
      runStep(StepClock::kStepSeconds);
      // As headless after each of its frames: what a step let go of goes before the next.
      AutoreleasePool::instance().clear();
    }
    if (steps > 0) ++totalFrames_;
    render();
  } else if (redrawPending_) {
    // Away (paused, in the background) the game still repaints a window that was uncovered
    // or resized; no time passes.
    render();
  }
  AutoreleasePool::instance().clear();
}

void Director::redrawAll() {
  markDirty();
  if (Backend* backend = currentBackend()) backend->invalidate();
}

bool Director::hasTimedWork() const {
  if (paused_) return false;
  // A host answer waits for the next frame's start: it is work, or it would wait for an event.
  return scheduler_->hasActiveWork() || actionManager_->hasActiveActions() ||
         HostBridge::hasPendingNativeCalls();
}

void Director::runMainLoop() {
  using Clock = std::chrono::steady_clock;
  const auto interval =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(animationInterval_));
  auto nextFrame = Clock::now();
  while (!quit_) {
    if (hasLoopWork()) {
      // Something moves: one iteration per frame interval (a vsync present may hold it to the
      // refresh too); the steps inside follow the time that really passed.
      std::this_thread::sleep_until(nextFrame);
      nextFrame = std::max(nextFrame + interval, Clock::now());
    } else {
      // The iteration waits on events itself; the next frame is one interval after it.
      nextFrame = Clock::now() + interval;
    }
    mainLoop();
  }
}

void Director::reset() {
  focusDispatcher_->reset();
  safeRelease(nextScene_);
  if (runningScene_) {
    Scene* old = runningScene_;
    runningScene_ = nullptr;
    old->onExit();
    old->cleanup();
    old->release();
  }
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  touchDispatcher_->cancelAllTouches();
  touchDispatcher_->removeAllDelegates();
  keypadDispatcher_->removeAllDelegates();
  NotificationCenter::getInstance()->purge();
  HostBridge::dropPendingNativeCalls();
  paused_ = false;
  animating_ = true;
  quit_ = false;
  sDirty_ = true;
  touchDown_ = false;
  redrawPending_ = false;
  haveLastFrameTime_ = false;
  pendingInput_.clear();
  stepClock_.restart();
  inputObserver_ = nullptr;
  backendInputFilter_ = nullptr;
  stepHandler_ = nullptr;
  deltaTime_ = 0;
  onBackground_ = nullptr;
  onForeground_ = nullptr;
}

}  // namespace engine
