/*
 * Shows the panel that offers a WeChat share to a friend or to the timeline. The layout loader
 * asks this class to resolve button names to handlers and to bind the menu, and then reports the
 * loaded node. The share buttons go to MySocialManager and leave the panel open; the close button
 * or a touch above the panel hides it.
 */
#include "Classes/platform/WeChatDialog.h"

#include "Classes/panel/DialogPresentation.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/PanelLoader.h"
#include "Classes/platform/MySocialManager.h"
#include "Classes/shell/AudioManager.h"
#include "engine/core/Touch.h"
#include "engine/scene/Menu.h"

namespace {
class WeChatDialogLoader : public PanelLoader<WeChatDialogLoader, WeChatDialog> {};
}  // namespace

WeChatDialog* WeChatDialog::create() {
  auto* dialog = new WeChatDialog();
  // A failed init deletes the dialog at once and returns null; only a finished one goes to the
  // autorelease pool.
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

WeChatDialog::~WeChatDialog() {
  engine::safeRelease(mMenu);
}

bool WeChatDialog::init() {
  // Without a presentation entry under this name init fails, and create then returns null.
  const DialogPresentation* presentation = DialogPresentation::forDialog("WeChatDialog");
  return presentation && initWithPresentation(*presentation);
}

WeChatDialog* WeChatDialog::loadInstance() {
  return loadPanelAs<WeChatDialog>(kLayout, "WeChatDialog", WeChatDialogLoader::loader());
}

void WeChatDialog::show(engine::Node* parent, int zOrder) {
  showDialog(parent, zOrder);
}

// The touch is converted to the panel's own space first, so the limit holds wherever the panel
// stands: y 200 closes it, y 150 or less does not. Only the current instance hides itself.
bool WeChatDialog::onTouchBegan(engine::Touch* touch) {
  // A tap above the panel closes it; it is claimed all the same, so it presses nothing beneath.
  if (touch && convertToNodeSpace(touch->getLocation()).y > kPanelTop && sInstance == this) hide();
  return true;
}

void WeChatDialog::shareFriend(engine::Ref*) {
  AudioManager::playMenuEffect();
  // The first argument picks the timeline, the second forces text only; here the score picture may
  // go along.
  MySocialManager::shareMySocialManager()->postMessageOnWeChat(false, false);
}

void WeChatDialog::shareTimeLine(engine::Ref*) {
  AudioManager::playMenuEffect();
  MySocialManager::shareMySocialManager()->postMessageOnWeChat(true, false);
}

void WeChatDialog::close(engine::Ref*) {
  AudioManager::playMenuEffect();
  hide();
}

engine::MenuHandler WeChatDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                            const std::string& selectorName) {
  // Names are resolved only for this dialog as target; another target or an unknown name gets an
  // empty handler.
  if (target != this) return {};
  if (selectorName == "shareFriend") return [this](engine::Ref* sender) { shareFriend(sender); };
  if (selectorName == "shareTimeLine") return [this](engine::Ref* sender) { shareTimeLine(sender); };
  if (selectorName == "close") return [this](engine::Ref* sender) { close(sender); };
  return {};
}

bool WeChatDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  return false;
}

void WeChatDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  // Waits until the layout is loaded, because mMenu is null until onAssignMember has bound it.
  applyMenuPriority(mMenu);
}
