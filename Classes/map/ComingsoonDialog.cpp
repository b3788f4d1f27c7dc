/*
 * Runs the coming-soon panel from loading its layout to reporting that it has closed. While the
 * layout loads, onResolveMenuItemSelector supplies the handlers of its two buttons and
 * onAssignMember stores its nodes, both answering only when the dialog itself is the target.
 * Either button ends the same way: the listener hears onDialogClose first, then the panel hides.
 */
#include "Classes/map/ComingsoonDialog.h"

#include "Classes/map/RatePage.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/OnClickListener.h"
#include "Classes/shell/AudioManager.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"

ComingsoonDialog* ComingsoonDialog::create() {
  auto* dialog = new ComingsoonDialog();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

ComingsoonDialog::~ComingsoonDialog() {
  engine::safeRelease(mMenu);
  engine::safeRelease(mMsg);
}

// Fails when no presentation is found under the class name; create() then deletes the dialog and
// returns null.
bool ComingsoonDialog::init() {
  const DialogPresentation* presentation = DialogPresentation::forDialog(kClassName);
  return presentation && initWithPresentation(*presentation);
}

ComingsoonDialog* ComingsoonDialog::loadInstance() {
  return loadPanelAs<ComingsoonDialog>(kLayoutPath, kClassName, ComingsoonDialogLoader::loader());
}

// The method is static, so the listener reaches the dialog through the last callback, which is
// handed the instance.
void ComingsoonDialog::show(engine::Node* parent, int zOrder, OnClickListener* listener) {
  showDialog(
      parent, zOrder, [] {}, [listener](ComingsoonDialog* dialog) { dialog->listener = listener; });
}

void ComingsoonDialog::tellClosed() {
  if (listener) listener->onDialogClose(this);
}

void ComingsoonDialog::rate(engine::Ref*) {
  AudioManager::playMenuEffect();
  RatePage::open();
  // Comes before hide() because the listener is handed this dialog's pointer.
  tellClosed();
  hide();
}

void ComingsoonDialog::close(engine::Ref*) {
  AudioManager::playMenuEffect();
  tellClosed();
  hide();
}

engine::MenuHandler ComingsoonDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                                const std::string& selectorName) {
  if (target != this) return {};
  if (selectorName == "rate") return [this](engine::Ref* sender) { rate(sender); };
  if (selectorName == "close") return [this](engine::Ref* sender) { close(sender); };
  return {};
}

bool ComingsoonDialog::onAssignMember(engine::Ref* target, const std::string& memberName,
                                      engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mMsg", mMsg);
  return false;
}

void ComingsoonDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  applyMenuPriority(mMenu);
}
