/*
 * Builds a row of caption, egg and video icon, and runs one rewarded video from it. A tap on the
 * icon, or the focus button over it, leads to startVideo, which asks the host for a video and sets
 * the watching flag. The outcome arrives later as a notification: a finished video takes the
 * button off its parent, an unrewarded one makes it usable again. Other offers observe the same
 * notifications, so the flag decides whether an outcome belongs to this button.
 */
#include "Classes/platform/AdsVideoButton.h"

#include "Classes/panel/LabelStyle.h"
#include "Classes/platform/AdsVideoDialog.h"
#include "Classes/platform/AppUtilsNS.h"
#include "Classes/platform/MyScreenAdManager.h"
#include "Classes/platform/VideoOfferLook.h"
#include "Classes/shell/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/scene/FocusButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kHeight = 90;
constexpr float kMiddle = 45;
constexpr float kButtonCaptionSize = 35;
constexpr float kButtonIconWidth = 80;
constexpr uint8_t kButtonPressedOpacity = 200;
}  // namespace

AdsVideoButton* AdsVideoButton::createVideoButton(int style) {
  if (!AppUtilsNS::isRewardVideoAvailable()) return nullptr;
  auto* button = new AdsVideoButton();
  if (button->initWithStyle(style)) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

bool AdsVideoButton::initWithStyle(int style) {
  // The width of 320 is provisional; the real one is set once the parts of the row have been
  // measured.
  if (!engine::LayerColor::initWithColor(engine::Color4B(255, 255, 255, 0), 320, kHeight)) return false;
  mStyle = style;
  // With the anchor honoured and in the middle, whoever places the button positions the centre of
  // the row, whatever its final width.
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);

  engine::LabelTTF* caption = VideoOfferLook::createCaption(AdsVideoDialog::kVideoEggs, kButtonCaptionSize);
  if (!caption) return false;
  LabelStyle::applyStandardShadow(caption);
  const float captionWidth = caption->getContentSize().width;
  caption->setPosition(captionWidth / 2, kMiddle);
  addChild(caption);

  // The parts sit edge to edge. With a caption 200 wide, an egg of 60 and an icon box of 80, the
  // egg's centre is at 230, its right edge at 260, the icon's centre at 300 and the row is 340
  // wide. Without the egg picture the icon follows the caption directly.
  float width = captionWidth;
  float eggRight = captionWidth;
  if (engine::Sprite* egg = engine::Sprite::create("rewards_egg.png")) {
    const float eggWidth = egg->getContentSize().width;
    egg->setPosition(captionWidth + eggWidth / 2, kMiddle);
    addChild(egg);
    eggRight = egg->getPositionX() + eggWidth / 2;
    width += eggWidth;
  }
  mVideoIcon = VideoOfferLook::createIcon(kButtonIconWidth);
  if (mVideoIcon) {
    const float iconBox = mVideoIcon->getContentSize().width * mVideoIcon->getScaleX();
    mVideoIcon->setPosition(eggRight + iconBox / 2, kMiddle);
    addChild(mVideoIcon);
    watchFocus = engine::FocusButton::attachTo(
        mVideoIcon, [this] { startVideo(); }, "watchVideo");
    width += iconBox;
  }
  setContentSize(engine::Size(width, kHeight));
  observe();
  return true;
}

void AdsVideoButton::observe() {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->addObserver(
      this, [this](engine::Ref*) { adsWatched(); }, MyScreenAdManager::kWatchedNotification);
  center->addObserver(
      this, [this](engine::Ref*) { adsNotRewarded(); }, MyScreenAdManager::kNotRewardedNotification);
}

AdsVideoButton::~AdsVideoButton() {
  // The observers capture this object, so none may remain once it is gone.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void AdsVideoButton::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  engine::LayerColor::onExit();
}

bool AdsVideoButton::isOnIcon(engine::Touch* touch) const {
  if (!mVideoIcon || !touch) return false;
  // The icon's bounding box is in its parent's coordinates, and the parent is this layer, so the
  // touch is converted to this layer's space.
  return mVideoIcon->boundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool AdsVideoButton::onTouchBegan(engine::Touch* touch) {
  // Touches beside the icon are not claimed, so they remain available to whatever else is on the
  // screen.
  if (!isVisible() || !isOnIcon(touch)) return false;
  mVideoIcon->setOpacity(kButtonPressedOpacity);
  return true;
}

void AdsVideoButton::onTouchEnded(engine::Touch* touch) {
  if (mVideoIcon) mVideoIcon->setOpacity(255);
  // The finger must also lift on the icon; sliding off it gives up the tap.
  if (isOnIcon(touch)) startVideo();
}

void AdsVideoButton::addFocusables(std::vector<engine::Focusable*>& out) {
  if (watchFocus && isVisible()) out.push_back(watchFocus);
}

void AdsVideoButton::startVideo() {
  if (watching) return;
  AudioManager::playMenuEffect();
  // On failure the flag is still false and touches are still enabled, so the player can try again.
  if (!AppUtilsNS::showRewardVideo()) {
    engine::logError("video button: the host could not start a video");
    return;
  }
  watching = true;
  VideoOfferLook::stopRocking(mVideoIcon);
  setTouchEnabled(false);
}

void AdsVideoButton::adsNotRewarded() {
  if (!watching) return;
  watching = false;
  VideoOfferLook::startRocking(mVideoIcon);
  setTouchEnabled(true);
}

void AdsVideoButton::adsWatched() {
  // Only its own video ends the button; the eggs came with the host's reward report.
  if (!watching) return;
  watching = false;
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // Removal may drop the last reference while this method is still running; the extra one is given
  // back by the autorelease pool later.
  retain();
  removeFromParent();
  autorelease();
}
