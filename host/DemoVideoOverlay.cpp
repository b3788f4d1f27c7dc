#include "host/DemoVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/scene/FocusButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/HostTexts.h"
#include "host/OverlayLook.h"

using engine::Vec2;

namespace host {

namespace {

// Not an owner: end() and the destructor clear it, so it does not outlive the overlay it points
// to.
DemoVideoOverlay* sCurrentDemoVideo = nullptr;
constexpr const char* kTickKey = "demoVideoTick";

// Depth first, each parent before its children. A skipped node takes its whole subtree with it,
// and the starting node itself is not listed.
void collect(engine::Node* node, engine::Node* skip, std::vector<engine::Node*>& out) {
  for (engine::Node* child : node->getChildren()) {
    if (child == skip) continue;
    out.push_back(child);
    collect(child, skip, out);
  }
}

}  // namespace

DemoVideoOverlay* DemoVideoOverlay::current() {
  return sCurrentDemoVideo;
}

DemoVideoOverlay* DemoVideoOverlay::show(float seconds, std::function<void()> watched,
                                         std::function<void()> closed) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  auto* overlay = new DemoVideoOverlay();
  // This already runs build() and a first tick(0), before the callbacks are set and before the
  // overlay is in the scene, so nothing in there may end the video.
  if (!overlay->initWithSeconds(seconds)) {
    delete overlay;
    return nullptr;
  }
  overlay->autorelease();
  overlay->watched_ = std::move(watched);
  overlay->closed_ = std::move(closed);
  overlay->pauseGameUnder(scene);
  scene->addChild(overlay, kZOrder);
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
  // Whoever held the keys before is remembered, so that end() can hand them back.
  overlay->previousCapture_ = keys->getCapture();
  keys->setCapture(overlay);
  sCurrentDemoVideo = overlay;
  return overlay;
}

bool DemoVideoOverlay::initWithSeconds(float seconds) {
  if (!engine::Layer::init()) return false;
  // A negative length counts as zero; such a video ends on the first tick with a positive dt.
  total_ = std::max(0.0f, seconds);
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  build();
  // Its own clock: everything else in the scene is paused.
  schedule([this](float dt) { tick(dt); }, kTickKey, 0);
  return true;
}

void DemoVideoOverlay::build() {
  const engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();
  const Vec2 centre(origin.x + visible.width / 2, origin.y + visible.height / 2);

  auto* dim = engine::LayerColor::create(engine::Color4B(6, 8, 24, 235), visible.width, visible.height);
  dim->setPosition(origin);
  addChild(dim);

  // The "screen" the demo plays on: a dark frame with a few glowing balls drifting across it.
  screenWidth_ = std::min(560.0f, visible.width - 60);
  const float screenHeight = 320;
  // The frame is 12 larger than the screen each way and starts 6 further out, which leaves a
  // border of 6 on all sides.
  auto* frame =
      engine::LayerColor::create(engine::Color4B(210, 170, 80, 255), screenWidth_ + 12, screenHeight + 12);
  frame->setPosition(centre.x - screenWidth_ / 2 - 6, centre.y - screenHeight / 2 - 6);
  addChild(frame);
  auto* screen = engine::LayerColor::create(engine::Color4B(18, 22, 58, 255), screenWidth_, screenHeight);
  screen->setPosition(centre.x - screenWidth_ / 2, centre.y - screenHeight / 2);
  addChild(screen);
  screen_ = screen;
  // Something moves on the demo's screen: the game's props and an egg drifting to and fro.
  const char* pictures[] = {"prop_fire_dragon.png", "rewards_egg.png", "prop_magic_finger.png",
                            "prop_magic_brush.png", "prop_chains.png"};
  for (int i = 0; i < 5; ++i) {
    engine::Sprite* drifter = engine::Sprite::create(pictures[i]);
    if (!drifter) continue;
    const float fi = static_cast<float>(i);
    const float y = 45.0f + 50.0f * fi;
    // The remainder keeps the start between 50 and screenWidth_ - 50. For the last picture 113 * 4
    // = 452: a 560-wide screen gives 50 + 452 = 502, a 420-wide one gives 50 + 132 = 182.
    const float from = 50.0f + std::fmod(113.0f * fi, screenWidth_ - 100);
    drifter->setPosition(from, y);
    drifter->setScale(0.55f);
    screen->addChild(drifter);
    const float seconds = 1.6f + 0.35f * fi;
    // Even pictures go right first and odd ones left. The first leg starts at `from`; after that
    // each leg is a full crossing in the same time.
    auto* there = engine::MoveTo::create(seconds, Vec2(i % 2 ? 50 : screenWidth_ - 50, y));
    auto* back = engine::MoveTo::create(seconds, Vec2(i % 2 ? screenWidth_ - 50 : 50, y));
    drifter->runAction(engine::RepeatForever::create(engine::Sequence::create({there, back})));
  }
  if (auto* mark = engine::LabelTTF::create(HostTexts::kDemoVideo.str(), OverlayLook::kFont, 22)) {
    mark->setColor(OverlayLook::kPale);
    mark->setOpacity(150);
    mark->setAnchorPoint(Vec2(1, 1));
    mark->setPosition(screenWidth_ - 12, screenHeight - 10);
    screen->addChild(mark);
  }

  if (auto* title = engine::LabelTTF::create(HostTexts::kDemoVideo.str(), OverlayLook::kFont, 54)) {
    title->setColor(OverlayLook::kGold);
    title->setPosition(centre.x, centre.y + screenHeight / 2 + 80);
    addChild(title);
  }
  if (auto* note = engine::LabelTTF::create(HostTexts::kDemoVideoNote.str(), OverlayLook::kFont, 26)) {
    note->setColor(OverlayLook::kPale);
    note->setDimensions(engine::Size(visible.width - 40, 0));
    note->setHorizontalAlignment(engine::TextHAlignment::Center);
    // Held by its top edge, so a note of several lines grows downwards, away from the progress bar
    // above it.
    note->setAnchorPoint(Vec2(0.5f, 1));
    note->setPosition(centre.x, centre.y - screenHeight / 2 - 50);
    addChild(note);
  }
  countdown_ = engine::LabelTTF::create("", OverlayLook::kFont, 44);
  if (countdown_) {
    countdown_->setColor(OverlayLook::kGold);
    countdown_->setPosition(centre.x, centre.y - screenHeight / 2 - 200);
    addChild(countdown_);
  }
  auto* track = engine::LayerColor::create(engine::Color4B(60, 64, 110, 255), screenWidth_, 10);
  track->setPosition(centre.x - screenWidth_ / 2, centre.y - screenHeight / 2 - 24);
  addChild(track);
  // Starts with no width at the track's own position; tick() widens it over the track.
  progress_ = engine::LayerColor::create(engine::Color4B(255, 214, 110, 255), 0, 10);
  progress_->setPosition(track->getPosition());
  addChild(progress_);

  close_ = engine::Sprite::create("close_big.png");
  if (close_) {
    const engine::Size c = close_->getContentSize();
    close_->setPosition(origin.x + visible.width - c.width / 2 - 12,
                        origin.y + visible.height - c.height / 2 - 12);
    addChild(close_);
    // The focus button is the key route to closing; touches reach the same closeEarly() through
    // onTouchEnded().
    closeFocus_ = engine::FocusButton::attachTo(
        close_, [this] { closeEarly(); }, "close");
  }
  // Fills in the countdown and the bar before the first frame is drawn.
  tick(0);
}

// Rounded up, so a 5 second video shows 5 at 0.1 s elapsed, still shows 1 at 4.9 s, and reaches 0
// only when the time is up.
int DemoVideoOverlay::secondsLeft() const {
  return static_cast<int>(std::ceil(std::max(0.0f, total_ - elapsed_)));
}

engine::Node* DemoVideoOverlay::getCloseButton() const {
  return close_;
}

void DemoVideoOverlay::tick(float dt) {
  if (ended_) return;
  elapsed_ += dt;
  if (countdown_) {
    char text[64];
    std::snprintf(text, sizeof text, HostTexts::kSecondsLeft.str(), secondsLeft());
    // The number changes about once a second, so on most frames the label is left as it is.
    if (countdown_->getString() != text) countdown_->setString(text);
  }
  if (progress_) {
    // A video of zero length counts as complete, which also avoids dividing by zero.
    const float share = total_ > 0 ? std::min(1.0f, elapsed_ / total_) : 1.0f;
    progress_->setContentSize(engine::Size(screenWidth_ * share, 10));
  }
  // The dt test keeps the tick(0) from build() from finishing a zero-length video before show()
  // has set the callbacks.
  if (elapsed_ >= total_ && dt > 0) finish();
}

// Lists in paused_ just the nodes this call stopped, so that resumeGame() restarts no others.
void DemoVideoOverlay::pauseGameUnder(engine::Node* scene) {
  std::vector<engine::Node*> nodes;
  collect(scene, this, nodes);
  engine::Director* director = engine::Director::getInstance();
  for (engine::Node* node : nodes) {
    // What the game had paused itself stays paused afterwards.
    if (director->getScheduler()->isTargetPaused(node) || director->getActionManager()->isTargetPaused(node))
      continue;
    node->pauseSchedulerAndActions();
    // A node may leave the scene while the video plays; the extra reference keeps the pointer in
    // paused_ valid until it is released.
    node->retain();
    paused_.push_back(node);
  }
}

void DemoVideoOverlay::resumeGame() {
  for (engine::Node* node : paused_) {
    // A node that is no longer running is not restarted, but its reference is still given back.
    if (node->isRunning()) node->resumeSchedulerAndActions();
    node->release();
  }
  paused_.clear();
}

// `watched` picks the callback. `remove` is false when onExit() calls, because the overlay is then
// already being taken out.
void DemoVideoOverlay::end(bool watched, bool remove) {
  if (ended_) return;
  ended_ = true;
  unschedule(kTickKey);
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
  // If something else has taken the capture since, it keeps it.
  if (keys->getCapture() == this) keys->setCapture(previousCapture_);
  if (sCurrentDemoVideo == this) sCurrentDemoVideo = nullptr;
  resumeGame();
  // The chosen callback moves to a local and is called last. By then the game runs again, the keys
  // are handed back and current() is null, so the callback can show another video.
  std::function<void()> report = watched ? watched_ : closed_;
  watched_ = nullptr;
  closed_ = nullptr;
  if (remove) {
    // Alive to the end of the frame: this may run inside its own touch or timer.
    retain();
    autorelease();
    // ended_ is already set, so an onExit() caused by this removal does not report a second time.
    removeFromParent();
  }
  if (report) report();
}

void DemoVideoOverlay::finish() {
  end(true, true);
}

void DemoVideoOverlay::closeEarly() {
  end(false, true);
}

// Matters for an overlay that never went through end(): it lets go of the pointer, the keys and
// the retained nodes, without resuming them or reporting. After end() paused_ is empty.
DemoVideoOverlay::~DemoVideoOverlay() {
  if (sCurrentDemoVideo == this) sCurrentDemoVideo = nullptr;
  engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
  if (keys->getCapture() == this) keys->setCapture(previousCapture_);
  for (engine::Node* node : paused_) node->release();
}

void DemoVideoOverlay::onExit() {
  engine::Layer::onExit();
  // Taken away with its scene: the video did not finish.
  if (!ended_) end(false, false);
}

// Empty on purpose: with the capture held, the back key arrives here and neither closes the video
// nor reaches the game.
void DemoVideoOverlay::keyBackClicked() {}

void DemoVideoOverlay::addFocusables(std::vector<engine::Focusable*>& out) {
  if (closeFocus_) out.push_back(closeFocus_);
}

// The button's box is in the overlay's coordinates, so the touch is converted to them before the
// test.
bool DemoVideoOverlay::isOnClose(engine::Touch* touch) const {
  if (!close_ || !touch) return false;
  return close_->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool DemoVideoOverlay::onTouchBegan(engine::Touch*) {
  return true;
}

// Only the place where the finger lifts counts; a touch that began elsewhere and ends on the
// button closes the video too.
void DemoVideoOverlay::onTouchEnded(engine::Touch* touch) {
  if (isOnClose(touch)) closeEarly();
}

}  // namespace host
