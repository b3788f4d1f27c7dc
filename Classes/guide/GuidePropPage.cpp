/*
 * Runs a help page on which a borrowed finger sprite demonstrates a prop. While the layout is
 * read, nodes and button handlers are bound by name, and onNodeLoaded then dresses what was bound.
 * runFinger starts the script a subclass builds, largely from tapProp and cancelProp; its steps
 * call back into the page to switch the tips and the strip. onExit ends that script, so no step
 * reaches a page that has left.
 */
#include "Classes/guide/GuidePropPage.h"

#include "Classes/guide/GuideDemoStrip.h"
#include "Classes/guide/GuideFinger.h"
#include "Classes/panel/GuideMenuListener.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/StringValue.h"
#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kDesignWidth = 640;
constexpr float kTipShadowOffset = -3;
const engine::Vec2 kPropTapOffset(30, -30);
const engine::Vec2 kBallTapOffset(45, -30);
constexpr float kCancelled = 1.5f;
constexpr int kMockScoreTarget = 2000;

void showNode(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

// Only the bound members are released: finger_ and listener_ are borrowed, and script_ drops its
// own reference.
GuidePropPage::~GuidePropPage() {
  engine::safeRelease(mPosLayer);
  engine::safeRelease(mUseTips);
  engine::safeRelease(mCancelTips);
  engine::safeRelease(mMenu);
}

bool GuidePropPage::init() {
  if (!engine::Layer::init()) return false;
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);
  // Half of the width beyond the design: a 768-wide view gives 64, a 640-wide one 0. Ball points
  // depend on it, so init() must come before any script is built.
  xOffset_ = (engine::Director::getInstance()->getVisibleSize().width - kDesignWidth) / 2;
  return true;
}

void GuidePropPage::onExit() {
  // The finger plays our steps; a page that leaves must not be called by it again. The next
  // page may already have started its own script on the same finger: that one stays.
  if (finger_ && script_) finger_->stopAction(script_.get());
  finger_ = nullptr;
  script_ = nullptr;
  // A script stopped between its show and hide steps leaves the strip up, so it is taken down
  // here.
  GuideDemoStrip::hideOver(this);
  engine::Layer::onExit();
}

bool GuidePropPage::onTouchBegan(engine::Touch*) {
  return true;
}

// Keeping the returned action lets onExit stop this script alone, without touching others on the
// same finger.
void GuidePropPage::runFinger(engine::Sprite* finger) {
  finger_ = finger;
  script_ = finger ? playScript(finger) : nullptr;
}

// The listener is told null instead of the button that was pressed; with no listener set the press
// does nothing. The two handlers below work the same way.
void GuidePropPage::preGuide(engine::Ref*) {
  if (listener_) listener_->onPrev(nullptr);
}

void GuidePropPage::nextGuide(engine::Ref*) {
  if (listener_) listener_->onNext(nullptr);
}

void GuidePropPage::done(engine::Ref*) {
  if (listener_) listener_->onDone(nullptr);
}

void GuidePropPage::showPropTips() {
  GuideDemoStrip::show(this, kZStrip, values_.propKind);
}

void GuidePropPage::hidePropTips() {
  GuideDemoStrip::hide();
}

// The tips exclude each other: showing one hides the other, and either hide method clears both.
void GuidePropPage::showUseTips() {
  showNode(mUseTips, true);
  showNode(mCancelTips, false);
}

void GuidePropPage::hideUseTips() {
  showNode(mUseTips, false);
  showNode(mCancelTips, false);
}

void GuidePropPage::showCancelTips() {
  showNode(mUseTips, false);
  showNode(mCancelTips, true);
}

void GuidePropPage::hideCancelTips() {
  hideUseTips();
}

// The steps hold a plain pointer to this page, so they must not run after it is gone. Each call
// makes new actions, because GuideTapPage's script plays this part twice: once by itself and once
// inside cancelProp().
std::vector<engine::FiniteTimeAction*> GuidePropPage::tapProp() {
  using namespace GuideFinger;
  return {moveTo(kReach, propPoint()), tap(), call([this] { showPropTips(); }), wait(kBeat)};
}

// tapProp() leaves the finger on the prop, so the second tap needs no move. The cancel tip
// outlasts the strip by kCancelled, and only then does the finger go home.
std::vector<engine::FiniteTimeAction*> GuidePropPage::cancelProp() {
  using namespace GuideFinger;
  std::vector<engine::FiniteTimeAction*> steps = tapProp();
  const std::vector<engine::FiniteTimeAction*> cancel = {
      call([this] { showCancelTips(); }), wait(kBeat),      tap(),
      call([this] { hidePropTips(); }),   wait(kCancelled), call([this] { hideCancelTips(); }),
      moveTo(kHomeward, home())};
  steps.insert(steps.end(), cancel.begin(), cancel.end());
  return steps;
}

// A layer at (100, 80) gives (130, 50); an unbound one counts as the origin. Unlike the ball
// points, this one gets no xOffset_.
engine::Vec2 GuidePropPage::propPoint() const {
  return (mPosLayer ? mPosLayer->getPosition() : engine::Vec2()) + kPropTapOffset;
}

engine::Vec2 GuidePropPage::ballPoint(const engine::Node* ball) const {
  return ballCentre(ball) + kBallTapOffset;
}

// With xOffset_ at 64, a ball at (200, 300) is found at (264, 300), and ballPoint() sends the
// finger to (309, 270).
engine::Vec2 GuidePropPage::ballCentre(const engine::Node* ball) const {
  return (ball ? ball->getPosition() : engine::Vec2()) + engine::Vec2(xOffset_, 0);
}

// An empty handler means the name is not handled here. Just one of "nextGuide" and "done" resolves
// on a given page, depending on isLastPage.
engine::MenuHandler GuidePropPage::onResolveMenuItemSelector(engine::Ref* target,
                                                             const std::string& selectorName) {
  if (target != this) return {};
  if (selectorName == "preGuide") return [this](engine::Ref* sender) { preGuide(sender); };
  if (selectorName == "nextGuide" && !values_.isLastPage)
    return [this](engine::Ref* sender) { nextGuide(sender); };
  if (selectorName == "done" && values_.isLastPage) return [this](engine::Ref* sender) { done(sender); };
  return {};
}

bool GuidePropPage::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mPosLayer", mPosLayer);
  PANEL_BIND_MEMBER("mUseTips", mUseTips);
  PANEL_BIND_MEMBER("mCancelTips", mCancelTips);
  PANEL_BIND_MEMBER("mMenu", mMenu);
  // Names not shared by the pages are left to the subclass, whose false reports them as unclaimed.
  return assignPageMember(memberName, node);
}

void GuidePropPage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // A label the layout did not bind is skipped, and a null text keeps the layout's own wording.
  const std::pair<engine::LabelTTF*, const StringValue*> tips[] = {{mUseTips, values_.useTip},
                                                                   {mCancelTips, values_.cancelTip}};
  for (const auto& [label, text] : tips) {
    if (!label) continue;
    LabelStyle::applyShadow(label, kTipShadowOffset, kTipShadowOffset);
    if (text) label->setString(text->str());
  }
  // The lower number is served first, so the buttons see a touch before the page claims it.
  if (mMenu) mMenu->setTouchPriority(kMenuPriority);
  // The mock-up's bar shows a target as a level's bar does, not an empty panel.
  for (engine::Node* child : getChildren()) {
    // The bar is not a bound member, so it is looked up by type, among direct children only.
    if (auto* bar = dynamic_cast<PropAndTargetBar*>(child)) bar->initTargetContent(kMockScoreTarget);
  }
}
