/*
 * Lays a dimmed layer with a panel over a parent and offers a video in return for eggs or one
 * prop. The reward type must be stored before the dialog is created, because init reads it to
 * choose the amount and the picture. A touch on the panel or the focus button starts the video,
 * and its outcome returns as a notification that either pays and closes the offer or makes it
 * usable again. Class-wide statics describe the one dialog on show, and every way of leaving
 * clears them.
 */
#include "Classes/platform/AdsVideoDialog.h"

#include <algorithm>

#include "Classes/platform/AppUtilsNS.h"
#include "Classes/platform/MyScreenAdManager.h"
#include "Classes/platform/VideoOfferLook.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/scene/FocusButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

AdsVideoDialog* AdsVideoDialog::sInstance = nullptr;
bool AdsVideoDialog::sIsShowing = false;
int AdsVideoDialog::mRewardType = 0;

namespace {
constexpr uint8_t kDimOpacity = 150;
constexpr float kPanelMargin = 34;
constexpr float kRewardHeight = 84;
constexpr float kCaptionY = 200;
constexpr float kCaptionSize = 40;
constexpr float kSmallestCaptionSize = 24;
constexpr float kRewardGap = 6;  // between the caption and the reward picture
constexpr float kCloseGap = 8;   // between the reward picture and the close button
constexpr float kIconWidth = 90;
constexpr float kIconY = 120;
constexpr int kPanelZ = 9;
constexpr int kCloseZ = 100;
constexpr uint8_t kPressedOpacity = 200;
}  // namespace

// A type that matches none of the four props gets the egg picture.
const char* AdsVideoDialog::rewardPicture(int rewardType) {
  switch (rewardType) {
    case kPropFireDragon:
      return "prop_fire_dragon.png";
    case kPropMagicFinger:
      return "prop_magic_finger.png";
    case kPropMagicBrush:
      return "prop_magic_brush.png";
    case kPropMoreChains:
      return "prop_chains.png";
    default:
      return "rewards_egg.png";
  }
}

AdsVideoDialog* AdsVideoDialog::create() {
  auto* dialog = new AdsVideoDialog();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  // A dialog whose init failed was never autoreleased, so it is deleted directly.
  delete dialog;
  return nullptr;
}

void AdsVideoDialog::show(engine::Node* parent, int zOrder, int rewardType) {
  if (sInstance) {
    AdsVideoDialog* old = sInstance;
    // The old dialog gives up the statics before it is removed, so its onExit and its destructor
    // find that it is no longer the current one and leave the new dialog's state alone.
    old->forget();
    old->removeFromParent();
  }
  // Set after the old dialog has gone, since its forget resets the type to 0, and before create,
  // whose init reads it.
  mRewardType = rewardType;
  if (!parent) return;
  AdsVideoDialog* dialog = create();
  if (!dialog) {
    mRewardType = 0;
    return;
  }
  dialog->setPosition(0, 0);
  parent->addChild(dialog, zOrder);
  sInstance = dialog;
  sIsShowing = true;
}

// The statics are cleared before the removal, so the forget call in onExit has nothing left to do.
// The reward type is reset even when no dialog is up.
void AdsVideoDialog::hide() {
  AdsVideoDialog* dialog = sInstance;
  sInstance = nullptr;
  sIsShowing = false;
  mRewardType = 0;
  if (!dialog) return;
  // Alive to the end of the frame: hide may run inside the dialog's own handler.
  dialog->retain();
  dialog->autorelease();
  dialog->removeFromParent();
}

void AdsVideoDialog::forget() {
  // A dialog that was replaced may die after its successor is shown; it must not wipe the
  // successor's statics.
  if (sInstance != this) return;
  sInstance = nullptr;
  sIsShowing = false;
  mRewardType = 0;
}

AdsVideoDialog::~AdsVideoDialog() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  forget();
}

void AdsVideoDialog::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // With this flag off, adsWatched ignores a report that still reaches the dialog after it left
  // the scene.
  observing = false;
  forget();
  engine::LayerColor::onExit();
}

bool AdsVideoDialog::init() {
  // No video to watch: no offer at all, and the caller falls back.
  if (!AppUtilsNS::isRewardVideoAvailable()) return false;
  const engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();
  if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, kDimOpacity), visible.width,
                                         visible.height))
    return false;
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);

  panel = engine::Sprite::create("short_dialog_bg.png");
  if (!panel) {
    engine::logError("video offer: no picture short_dialog_bg.png");
    return false;
  }
  // The layer itself sits at (0, 0), so the visible origin is added to centre the panel in the
  // visible area.
  panel->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  addChild(panel, kPanelZ);
  const engine::Size box = panel->getContentSize();

  // The caption and the reward picture side by side at the caption's height, centred between the
  // panel's left margin and the close button in its corner; a caption too wide for that room in
  // this language shrinks to fit.
  const int amount = mRewardType == 0 ? kVideoEggs : 1;
  engine::LabelTTF* caption = VideoOfferLook::createCaption(amount, kCaptionSize);
  engine::Sprite* reward = engine::Sprite::create(rewardPicture(mRewardType));
  // Only a picture that is too tall is scaled: one 168 high gets 0.5, while a smaller one keeps
  // its size.
  if (reward && reward->getContentSize().height > kRewardHeight)
    reward->setScale(kRewardHeight / reward->getContentSize().height);
  const float rewardWidth = reward ? reward->getContentSize().width * reward->getScaleX() : 0;
  // Created before the row is laid out, because its width limits the room for the caption and the
  // reward.
  engine::MenuItemImage* closeItem =
      engine::MenuItemImage::create("close_big.png", "close.png", [this](engine::Ref*) { close(); });
  const engine::Size closeSize = closeItem ? closeItem->getContentSize() : engine::Size();
  const float rowRight = box.width - closeSize.width - kCloseGap;
  if (caption) {
    // The label's box is wider than its drawn text by this much, so the padding is taken off the
    // width the text may fill.
    const float padding = caption->getContentSize().width - caption->getTextRect().size.width;
    caption->setFitting(kSmallestCaptionSize, rowRight - kPanelMargin - rewardWidth - kRewardGap - padding);
    const float captionWidth = caption->getContentSize().width;
    // With a panel 600 wide and a close button of 80, the row ends at 512. A caption of 300 and a
    // reward of 84 then leave 88 spare, so left is 34 + 44 = 78, the caption's centre is at 228
    // and the reward's at 426. The reward ends at 468, again 44 short of the row's end.
    const float left = kPanelMargin + (rowRight - kPanelMargin - captionWidth - kRewardGap - rewardWidth) / 2;
    caption->setPosition(left + captionWidth / 2, kCaptionY);
    panel->addChild(caption);
    if (reward) reward->setPosition(left + captionWidth + kRewardGap + rewardWidth / 2, kCaptionY);
  } else if (reward) {
    reward->setPosition(box.width / 2, kCaptionY);
  }
  if (reward) panel->addChild(reward);

  if (closeItem) {
    closeItem->setPosition(box.width - closeSize.width / 2, box.height - closeSize.height / 2);
    mMenu = engine::Menu::createWithItems({closeItem});
    // With the menu at the panel's lower left corner, the close item's position is in the panel's
    // own coordinates.
    mMenu->setPosition(0, 0);
    mMenu->setTouchPriority(kMenuPriority);
    panel->addChild(mMenu, kCloseZ);
  }

  mVideoIcon = VideoOfferLook::createIcon(kIconWidth);
  if (mVideoIcon) {
    mVideoIcon->setPosition(box.width / 2, kIconY);
    panel->addChild(mVideoIcon);
    watchFocus = engine::FocusButton::attachTo(
        mVideoIcon, [this] { watch(); }, "watch");
    if (watchFocus) watchFocus->setFocusDefault(true);
  }

  // Observing starts last, after every step that can make init fail.
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref*) { adsWatched(); }, MyScreenAdManager::kWatchedNotification);
  center->addObserver(
      this, [this](engine::Ref*) { adsNotRewarded(); }, MyScreenAdManager::kNotRewardedNotification);
  observing = true;
  return true;
}

bool AdsVideoDialog::isInPanel(engine::Touch* touch) const {
  if (!panel || !touch) return false;
  return panel->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

// Every touch is claimed, on the panel or off it, so a touch on the dimmed area does not pass to
// the screen below. The icon shows the press wherever on the panel it lands.
bool AdsVideoDialog::onTouchBegan(engine::Touch* touch) {
  if (isInPanel(touch) && mVideoIcon) mVideoIcon->setOpacity(kPressedOpacity);
  return true;
}

void AdsVideoDialog::onTouchEnded(engine::Touch* touch) {
  if (mVideoIcon) mVideoIcon->setOpacity(255);
  // The whole panel works as the watch button, not just the icon; lifting outside it does nothing.
  if (isInPanel(touch)) watch();
}

void AdsVideoDialog::addFocusables(std::vector<engine::Focusable*>& out) {
  if (watchFocus) out.push_back(watchFocus);
}

// The layer and its menu switch together, so during a video the offer can be neither tapped again
// nor closed by its button. The focus button is not switched here; the watching check in watch
// covers it.
void AdsVideoDialog::setTakingTouches(bool on) {
  setTouchEnabled(on);
  if (mMenu) mMenu->setEnabled(on);
}

void AdsVideoDialog::watch() {
  if (watching) return;
  AudioManager::playMenuEffect();
  // No host call made: no outcome will come, so the offer stays as it is for a retry or a close.
  if (!AppUtilsNS::showRewardVideo()) {
    engine::logError("video offer: the host could not start a video");
    return;
  }
  watching = true;
  VideoOfferLook::stopRocking(mVideoIcon);
  setTakingTouches(false);
}

void AdsVideoDialog::close() {
  AudioManager::playMenuEffect();
  // Posted before hide, while the statics still describe this offer; hide then clears them.
  engine::NotificationCenter::getInstance()->postNotification(kNoWatchNotification);
  hide();
}

void AdsVideoDialog::adsNotRewarded() {
  // The outcome of a video started by another offer also arrives here and must not change this
  // one.
  if (!watching) return;
  watching = false;
  VideoOfferLook::startRocking(mVideoIcon);
  setTakingTouches(true);
}

void AdsVideoDialog::adsWatched() {
  // Another offer's video, or a repeated report: not ours to pay.
  if (!watching || !observing) return;
  // Both flags drop before anything is paid or posted, so a second report finds nothing to do and
  // the prop is paid once.
  watching = false;
  observing = false;
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // The range test relies on the prop types forming one unbroken run from the first to the last.
  // Outside that range nothing is written here.
  if (mRewardType >= kPropFireDragon && mRewardType <= kPropMoreChains) {
    using Store = MyCCUserDefault;
    const int count = Store::getIntForKey(Store::kPropInfo, mRewardType);
    const int eggs = Store::getIntForKey(Store::kEggCount, Store::kEggSlotBalance);
    // The video's 20 eggs become the prop, both records in one write; never more eggs than
    // the player holds.
    const int type = mRewardType;
    Store::writeTogether([&] {
      // A count of 0 or below becomes 1, and 3 becomes 4. The clamp takes at most the video's
      // eggs: 50 eggs become 30, 12 become 0, and a negative balance stays as it is. If saving the
      // prop fails, the egg save is not tried.
      return Store::saveIntForKey(Store::kPropInfo, type, count <= 0 ? 1 : count + 1) &&
             Store::saveIntForKey(Store::kEggCount, Store::kEggSlotBalance,
                                  eggs - std::clamp(eggs, 0, kVideoEggs));
    });
  }
  retain();  // the game scene's answer may replace the scene
  engine::NotificationCenter::getInstance()->postNotification(kWatchedNotification);
  // An observer may already have closed this dialog or shown another, and then the statics are no
  // longer this dialog's to clear.
  if (sInstance == this) hide();
  // This may be the last reference, so no member may be used after it.
  release();
}
