// The map layer's answers to the player: its corner buttons, the dialogs' listener calls, the
// back key, and the desktop's wheel and scrolling keys.

#include <algorithm>

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/LevelDetailDialog.h"
#include "Classes/dialogs/Store.h"
#include "Classes/guide/GuideLayer.h"
#include "Classes/map/ComingsoonDialog.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/platform/WeChatDialog.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/title/SettingLayer.h"
#include "Classes/title/StartSceneLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"

// Z 102 and 100 lie on either side of kPanelZ (101), so the raised menu stays above the panel its
// button opens and a second tap can close that panel, while the other corner goes below it. Either
// menu may be null and is then skipped.
void MapSceneLayer::raiseMenu(engine::Menu* raised, engine::Menu* lowered) {
  if (raised) {
    raised->setZOrder(kRaisedMenuZ);
    raised->setTouchPriority(kRaisedMenuPriority);
  }
  if (lowered) {
    lowered->setZOrder(kLoweredMenuZ);
    lowered->setTouchPriority(kScrollPriority);
  }
}

// The button toggles: while the store shows, a tap hides it and clears the flag; otherwise the
// store opens only when dialogOpen is clear, so not over another dialog.
void MapSceneLayer::openShop(engine::Ref*) {
  AudioManager::playMenuEffect();
  raiseMenu(mStoreMenu, mSettingMenu);
  if (Store::sIsShowing) {
    Store::hide();
    dialogOpen = false;
  } else if (!dialogOpen) {
    Store::show(this, kPanelZ, this);
    // Only a store that is up keeps the buttons waiting.
    dialogOpen = Store::sIsShowing;
  }
}

void MapSceneLayer::openSetting(engine::Ref*) {
  AudioManager::playMenuEffect();
  raiseMenu(mSettingMenu, mStoreMenu);
  if (SettingLayer::sIsShowing) {
    SettingLayer::hide();
    dialogOpen = false;
  } else if (!dialogOpen) {
    SettingLayer::show(this, kPanelZ, this);
    dialogOpen = SettingLayer::sIsShowing;
  }
}

// Claims the flag and answers whether it was already taken: the first caller gets false and may go
// ahead, a later one gets true until something clears the flag. moveShip relies on this answer
// before it opens a level.
bool MapSceneLayer::onClick(engine::Node*) {
  const bool wasOpen = dialogOpen;
  dialogOpen = true;
  return wasOpen;
}

void MapSceneLayer::onDialogClose(engine::Node*) {
  dialogOpen = false;
  engine::logInfo("dialog close");
}

void MapSceneLayer::onSetMusic() {
  AudioManager::setBgMusicPlay();
  AudioManager::playMenuEffect();
}

void MapSceneLayer::onSetSounds() {
  AudioManager::setGameEffectPlay();
  AudioManager::playMenuEffect();
}

void MapSceneLayer::onOpenHelp() {
  AudioManager::playMenuEffect();
  GuideLayer::show(this, kGuideZ);
}

void MapSceneLayer::onBack() {
  AudioManager::playMenuEffect();
  SettingLayer::hide();
  goToStartScene();
}

void MapSceneLayer::onHide() {
  dialogOpen = false;
}

void MapSceneLayer::goToStartScene() {
  engine::Director::getInstance()->replaceScene(StartSceneLayer::createScene());
}

// One press closes one branch of this chain, and only with none of them showing does it leave for
// the start scene. The guide is tested first because it lies at z 200, above the panels at 101.
void MapSceneLayer::keyBackClicked() {
  // While the ship still sails, the buttons go on waiting for it.
  dialogOpen = sailing;
  if (GuideLayer::sIsShowing) {
    GuideLayer::hide();
  } else if (ComingsoonDialog::sIsShowing) {
    ComingsoonDialog::hide();
  } else if (BuyDialog::sIsShowing) {
    BuyDialog::hide();
  } else if (Store::sIsShowing) {
    Store::hide();
  } else if (LevelDetailDialog::sIsShowing) {
    LevelDetailDialog::hide();
    WeChatDialog::hide();
  } else if (SettingLayer::sIsShowing) {
    SettingLayer::hide();
  } else {
    goToStartScene();
  }
}

void MapSceneLayer::moveContentTo(float offsetY) {
  if (!mScrollView) return;
  const float lowest = mScrollView->minContainerOffset().y, highest = mScrollView->maxContainerOffset().y;
  // A target beyond either end stops at that end, so callers may ask for more than the map has
  // left.
  const float y = std::max(lowest, std::min(highest, offsetY));
  mScrollView->setContentOffsetInDuration(engine::Vec2(0, y), kPageSeconds);
}

// With a view 960 high and an offset of -300, one page up asks for -1260 and one page down for
// 660; moveContentTo clamps both.
void MapSceneLayer::scrollByPages(float pages) {
  if (!mScrollView) return;
  // Up the map (Page Up) means the content moves down.
  moveContentTo(mScrollView->getContentOffset().y - pages * mScrollView->getViewSize().height);
}

void MapSceneLayer::scrollToEnd(bool top) {
  if (!mScrollView) return;
  // The lowest offset pushes the content furthest down and so shows its top; Home therefore goes
  // to the bottom end and End to the top.
  moveContentTo(top ? mScrollView->minContainerOffset().y : mScrollView->maxContainerOffset().y);
}

// The keys and the wheel move the map only while nothing covers it, as a finger could.
void MapSceneLayer::keyPressed(engine::KeyCode key) {
  if (dialogOpen) return;
  switch (key) {
    case engine::KeyCode::PageUp:
      scrollByPages(1);
      break;
    case engine::KeyCode::PageDown:
      scrollByPages(-1);
      break;
    case engine::KeyCode::Home:
      scrollToEnd(false);
      break;
    case engine::KeyCode::End:
      scrollToEnd(true);
      break;
    default:
      break;
  }
}

void MapSceneLayer::mouseWheelScrolled(float notches) {
  if (dialogOpen || !mScrollView) return;
  // The minus makes positive notches move the content down, the same direction as Page Up.
  mScrollView->fling(engine::Vec2(0, -notches * engine::ScrollView::flingSpeedFor(kWheelStep)));
}
