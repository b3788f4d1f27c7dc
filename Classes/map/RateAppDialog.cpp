/*
 * Shows the rating request and routes its two buttons. Loading the layout binds the menu and label
 * through onAssignMember() and the handlers through onResolveMenuItemSelector(); onNodeLoaded()
 * then uses the bound members, so binding has to come first. Both buttons end in hide(), and only
 * rate() goes through RatePage beforehand.
 */
#include "Classes/map/RateAppDialog.h"

#include "Classes/map/RatePage.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/PanelLoader.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/shell/AudioManager.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"

RateAppDialog* RateAppDialog::create() {
  auto* dialog = new RateAppDialog();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

RateAppDialog::~RateAppDialog() {
  // Gives back the reference that bindMember() took on each node.
  engine::safeRelease(mMenu);
  engine::safeRelease(mMsg);
}

bool RateAppDialog::init() {
  // A class name without a table entry makes init() fail, and create() then deletes the dialog and
  // returns null.
  const DialogPresentation* presentation = DialogPresentation::forDialog(kClassName);
  return presentation && initWithPresentation(*presentation);
}

RateAppDialog* RateAppDialog::loadInstance() {
  return loadPanelAs<RateAppDialog>(kLayoutPath, kClassName, RateAppDialogLoader::loader());
}

void RateAppDialog::show(engine::Node* parent, int zOrder) {
  // Counted only when showDialog() reports success.
  if (showDialog(parent, zOrder)) MyAnalytics::clickRateDialog();
}

void RateAppDialog::rate(engine::Ref*) {
  AudioManager::playMenuEffect();
  RatePage::open();
  hide();
}

void RateAppDialog::close(engine::Ref*) {
  AudioManager::playMenuEffect();
  hide();
}

engine::MenuHandler RateAppDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                             const std::string& selectorName) {
  // An empty handler refuses names meant for another target.
  if (target != this) return {};
  if (selectorName == "rate") return [this](engine::Ref* sender) { rate(sender); };
  if (selectorName == "close") return [this](engine::Ref* sender) { close(sender); };
  return {};
}

bool RateAppDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mMsg", mMsg);
  return false;
}

void RateAppDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // The menu gets -130 against the dialog's -129, which keeps the buttons ahead of the layer that
  // claims every touch.
  applyMenuPriority(mMenu);
  if (mMsg) mMsg->setString(RatePage::isChineseUser() ? kRequestChinese : kRequestEnglish);
}
