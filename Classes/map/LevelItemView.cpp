/*
 * Drives one level button: layout loading binds its icon and star sprites, setters dress it, and a
 * tap or a keyboard press leads to opening the level. Both kinds of press ask the listener first,
 * and onClick runs only when there is no listener or it answers false. onClick then weighs the
 * stored lock record against the level file to choose what opens. The icon is the base of nearly
 * everything here: until it is bound, the button takes no touch or focus and has nowhere to put
 * its number or picture.
 */
#include "Classes/map/LevelItemView.h"

#include <string>

#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/map/ComingsoonDialog.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/OnClickListener.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/actions/Actions.h"
#include "engine/core/Touch.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.3f;
constexpr int kLevelDetailZ = 1000;
// Added to the map layer's own z-order, while kLevelDetailZ is passed on as it stands.
constexpr int kComingSoonAbove = 100;

// A node's own flag says nothing about a hidden ancestor, so the whole parent chain is walked up
// to the root.
bool showsOnScreen(const engine::Node* node) {
  for (const engine::Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

}  // namespace

LevelItemView* LevelItemView::create() {
  auto* view = new LevelItemView();
  if (view->init()) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

LevelItemView::~LevelItemView() {
  engine::safeRelease(mIcon);
  engine::safeRelease(mLowBall);
  engine::safeRelease(mMidBall);
  engine::safeRelease(mHighBall);
}

bool LevelItemView::init() {
  if (!engine::Layer::init()) return false;
  setTouchPriority(kInitialPriority);
  setTouchEnabled(true);
  return true;
}

engine::MenuHandler LevelItemView::onResolveMenuItemSelector(engine::Ref* target,
                                                             const std::string& selectorName) {
  if (target != this) return {};
  // The handler holds a plain pointer to the button and no reference, so it must not be called
  // after the button is gone.
  if (selectorName == "onClick") return [this](engine::Ref* sender) { onClick(sender); };
  return {};
}

bool LevelItemView::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mIcon", mIcon);
  PANEL_BIND_MEMBER("mLowBall", mLowBall);
  PANEL_BIND_MEMBER("mMidBall", mMidBall);
  PANEL_BIND_MEMBER("mHighBall", mHighBall);
  return false;
}

void LevelItemView::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

void LevelItemView::setBallCount(int stars) {
  if (stars < 0 || stars > 3) return;
  engine::Sprite* balls[] = {mLowBall, mMidBall, mHighBall};
  // Stars fill from the low one up: 2 shows low and mid and hides high.
  for (int i = 0; i < 3; ++i) {
    if (balls[i]) balls[i]->setVisible(i < stars);
  }
  starsShown = stars;
}

void LevelItemView::breathe() {
  // Without the flag a second call would stack another endless action on the icon.
  if (breathing || !mIcon) return;
  // One cycle takes three seconds and ends at scale 1.0, so the repeats join without a jump.
  auto* breath = engine::Ambient::create(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(1, 1.1f), engine::ScaleTo::create(1, 0.9f),
                                engine::ScaleTo::create(1, 1.0f)})));
  breath->setTag(kBreathingTag);
  mIcon->runAction(breath);
  breathing = true;
}

void LevelItemView::breatheless() {
  if (mIcon) mIcon->stopActionByTag(kBreathingTag);
  breathing = false;
}

void LevelItemView::addLevelLabel() {
  // The number is read from levelIndex once, so setLevelIndex must come first. Without an icon the
  // flag stays unset and a later call can still add the label.
  if (!mIcon || labelled) return;
  engine::LabelTTF* label = engine::LabelTTF::create(std::to_string(levelIndex), kLabelFont, kLabelSize);
  if (!label) return;
  label->setColor(LabelStyle::kHighlightColor);
  const float width = label->getContentSize().width;
  // A label 80 wide is scaled by 0.5 to fit 40; a narrower one than 40 keeps its size.
  if (width >= 40) label->setScale(40 / width);
  // The icon's centre in its own space, whatever its breathing scale at this moment.
  label->setPosition(mIcon->getContentSize().width / 2, mIcon->getContentSize().height / 2);
  mIcon->addChild(label);
  labelled = true;
}

void LevelItemView::setIconPicture(const std::string& picture) {
  if (!mIcon) return;
  // When no texture comes back the icon keeps its present picture.
  if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(picture)) {
    mIcon->setTexture(texture);
  }
}

void LevelItemView::onClick(engine::Ref*) {
  // Zero means locked, except that level 1 is open whatever its record says. The record is read
  // afresh at each press, not taken from shownLook.
  const int lock = MyCCUserDefault::getLevelRecord(levelIndex).levelLock;
  const bool defined = LevelXmlParse::getLevel(levelIndex) != nullptr;
  // The map layer is three parents up. With a shorter chain this is null and no dialog can open.
  engine::Node* mapLayer =
      getParent() && getParent()->getParent() ? getParent()->getParent()->getParent() : nullptr;
  // A level the file does not define would strand the player on an empty scene: whether open
  // or not, it is "coming soon".
  if ((lock != 0 || levelIndex == 1) && defined) {
    AudioManager::playMenuEffect();
    if (!LevelDetailDialog::sIsShowing && mapLayer) {
      // The choice is recorded (and travels with the call, should the store fail); when
      // nothing showed, the old level stands again.
      const std::string before = MyCCUserDefault::getForStringKey(MyCCUserDefault::kKeyCurrentLevel);
      MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, levelIndex);
      LevelDetailDialog::show(mapLayer, kLevelDetailZ, true, listener, levelIndex);
      // The flag tells whether the dialog really came up. If not, a current level of "7"
      // overwritten by 12 is put back to "7".
      if (LevelDetailDialog::sIsShowing) return;
      MyCCUserDefault::saveForStringKey(MyCCUserDefault::kKeyCurrentLevel, before);
    }
    if (listener) listener->onDialogClose(this);
    return;
  }
  if (defined) {
    // Locked: nothing opens.
    if (listener) listener->onDialogClose(this);
    return;
  }
  if (!ComingsoonDialog::sIsShowing && mapLayer) {
    ComingsoonDialog::show(mapLayer, mapLayer->getZOrder() + kComingSoonAbove, listener);
  }
  // Checked again after show: a dialog that is up was given the listener itself, otherwise the
  // listener is told here.
  if (!ComingsoonDialog::sIsShowing && listener) listener->onDialogClose(this);
}

void LevelItemView::scaleIcon(float scale) {
  if (mIcon) mIcon->runAction(engine::ScaleTo::create(kPressSeconds, scale));
}

bool LevelItemView::onTouchBegan(engine::Touch* touch) {
  moved = false;
  if (!mIcon || !showsOnScreen(this)) return false;
  // In the icon's own space the test rectangle follows its position and current scale.
  const engine::Vec2 p = mIcon->convertToNodeSpace(touch->getLocation());
  const engine::Size size = mIcon->getContentSize();
  if (!engine::Rect(0, 0, size.width, size.height).containsPoint(p)) return false;
  scaleIcon(kPressedScale);
  return true;
}

void LevelItemView::onTouchMoved(engine::Touch* touch) {
  // Once set, this holds for the rest of the touch: dragging 9 points away and back is still no
  // tap, while exactly 8 is.
  if (touch->getLocation().distance(touch->getStartLocation()) > kMoveThreshold) moved = true;
}

void LevelItemView::onTouchEnded(engine::Touch*) {
  // Kept alive: opening a level may replace what holds this button.
  engine::RefPtr<LevelItemView> keep(this);
  // A drag stops the test at once, so the listener isn't even asked.
  if (!moved && !(listener && listener->onClick(this))) onClick(this);
  scaleIcon(1.0f);
  moved = false;
}

void LevelItemView::addFocusables(std::vector<engine::Focusable*>& out) {
  out.push_back(this);
}

bool LevelItemView::canTakeFocus() const {
  // shownLook starts as Locked, so a new button takes no focus until setLook says otherwise.
  return mIcon && shownLook != Look::Locked && showsOnScreen(this);
}

engine::Rect LevelItemView::focusRect() const {
  if (!mIcon) return engine::Rect();
  // The icon, in this node's space, however deep the layout put it and however it breathes.
  const engine::Rect world =
      mIcon->nodeToWorldTransform().applyToRect(engine::Rect(engine::Vec2::zero(), mIcon->getContentSize()));
  return worldToNodeTransform().applyToRect(world);
}

void LevelItemView::pressByFocus() {
  // As a tap that did not drag.
  engine::RefPtr<LevelItemView> keep(this);
  moved = false;
  // The icon was never shrunk on this path, so there is no scale to restore.
  if (!(listener && listener->onClick(this))) onClick(this);
}

void LevelItemView::onTouchCancelled(engine::Touch*) {
  scaleIcon(1.0f);
  moved = false;
}
