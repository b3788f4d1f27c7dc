/*
 * Runs the settings panel as a thin layer between its layout's buttons and a listener. show()
 * opens it and stores the listener; during loading, onAssignMember() binds the nodes,
 * onResolveMenuItemSelector() connects the buttons and onNodeLoaded() draws the switches. A switch
 * press goes to the listener first, and the picture is then taken afresh from AudioManager, which
 * holds the real state.
 */
#include "Classes/title/SettingLayer.h"

#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/OnMenuCheckedListener.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/title/SettingLayerLoader.h"
#include "Classes/title/SoundSwitches.h"
#include "engine/actions/FadeTo.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

SettingLayer* SettingLayer::show(engine::Node* parent, int z, OnMenuCheckedListener* listener) {
  SettingLayer* panel = showDialog(
      parent, z, [] {}, [listener](SettingLayer* shown) { shown->menuCheckedListener = listener; });
  // The panel is null when it could not be opened, and a panel may have no backdrop to fade.
  if (panel && panel->getBackdrop()) {
    panel->getBackdrop()->runAction(engine::FadeTo::create(kBackdropFade, kBackdropOpacity));
  }
  return panel;
}

SettingLayer* SettingLayer::create() {
  auto* panel = new SettingLayer();
  if (panel->init()) {
    panel->autorelease();
    return panel;
  }
  delete panel;
  return nullptr;
}

SettingLayer* SettingLayer::loadInstance() {
  return loadPanelAs<SettingLayer>(kLayoutPath, kClassName, SettingLayerLoader::loader());
}

// The three bound nodes are released here, so their pointers count as owned references; the
// listener is not released and must outlive the panel's use of it.
SettingLayer::~SettingLayer() {
  engine::safeRelease(mMenu);
  engine::safeRelease(mSoundButton);
  engine::safeRelease(mMusicButton);
}

bool SettingLayer::init() {
  // Without a presentation for this class name init() fails, and create() then deletes the panel
  // and returns null.
  const DialogPresentation* presentation = DialogPresentation::forDialog(kClassName);
  return presentation && initWithPresentation(*presentation);
}

engine::MenuHandler SettingLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
  // The names below are the layout's own, so renaming one here alone leaves its button without a
  // handler. Another target gets an empty handler.
  if (target != this) return {};
  if (name == "setSounds") return [this](engine::Ref* s) { setSounds(s); };
  if (name == "setMusic") return [this](engine::Ref* s) { setMusic(s); };
  if (name == "openHelp") return [this](engine::Ref* s) { openHelp(s); };
  if (name == "back") return [this](engine::Ref* s) { back(s); };
  return {};
}

bool SettingLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mSoundButton", mSoundButton);
  PANEL_BIND_MEMBER("mMusicButton", mMusicButton);
  return false;
}

void SettingLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  applyMenuPriority(mMenu);
  updateMusicButton();
  updateSoundButton();
}

void SettingLayer::updateMusicButton() {
  musicPicture_ = SoundSwitches::show(mMusicButton, SoundSwitches::kMusic, AudioManager::isBgMusicOn());
}

void SettingLayer::updateSoundButton() {
  soundsPicture_ = SoundSwitches::show(mSoundButton, SoundSwitches::kSounds, AudioManager::isEffectOn());
}

void SettingLayer::setSounds(engine::Ref*) {
  // Without a listener nothing is switched, so the picture still matches the state.
  if (!menuCheckedListener) return;
  menuCheckedListener->onSetSounds();
  // Must follow the listener's call: read earlier, the state would still be the old one and the
  // button would show it.
  updateSoundButton();
}

void SettingLayer::setMusic(engine::Ref*) {
  if (!menuCheckedListener) return;
  menuCheckedListener->onSetMusic();
  updateMusicButton();
}

void SettingLayer::openHelp(engine::Ref*) {
  if (menuCheckedListener) menuCheckedListener->onOpenHelp();
}

void SettingLayer::back(engine::Ref*) {
  if (menuCheckedListener) menuCheckedListener->onBack();
}

void SettingLayer::onHideDuties() {
  if (mMenu) mMenu->setEnabled(false);
}

void SettingLayer::onTouchEnded(engine::Touch*) {
  if (sInstance != this || !sIsShowing) return;
  // Copied first, so that the call after hide() need not read the panel. The listener hears of the
  // closing once it has begun.
  OnMenuCheckedListener* listener = menuCheckedListener;
  // hide() may drop the last reference to this panel; it stays until the frame ends.
  hide();
  if (listener) listener->onHide();
}
