/*
 * Loads a modal dialog from a layout file and records what happens to it, so that tests can check
 * the panel pattern. The loader asks the dialog to bind its nodes and selectors by name, and the
 * loaded hook then sets up the menu. Statics count living dialogs and hold the flag, while a
 * caller's counter tallies taps and hide duties.
 */
#include "game/panel/PanelTestDialog.h"

#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/PanelLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"

namespace {
class PanelTestDialogLoader : public PanelLoader<PanelTestDialogLoader, PanelTestDialog> {};
}  // namespace

DialogPresentation PanelTestDialog::sPresentation = PanelTestDialog::defaultPresentation();

DialogPresentation PanelTestDialog::defaultPresentation() {
  DialogPresentation p;
  p.name = "PanelTestDialog";
  p.layerPriority = -139;
  p.menuPriority = -140;
  p.entryFrom = engine::Vec2(0, -960);
  p.entryDuration = 0.6f;
  p.entryEase = DialogPresentation::Ease::Out;
  p.exitTo = engine::Vec2(0, -960);
  p.exitDuration = 0.3f;
  p.hasBackdrop = true;
  p.backdropAlpha = 125;
  return p;
}

PanelTestDialog::PanelTestDialog() {
  ++sLiving;
}

PanelTestDialog::~PanelTestDialog() {
  --sLiving;
  engine::safeRelease(mMenu);
  engine::safeRelease(mTitle);
}

PanelTestDialog* PanelTestDialog::create() {
  auto* dialog = new PanelTestDialog();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  // Not autoreleased yet, so it is deleted directly; the destructor also takes it back out of
  // sLiving.
  delete dialog;
  return nullptr;
}

bool PanelTestDialog::init() {
  return initWithPresentation(sPresentation);
}

PanelTestDialog* PanelTestDialog::loadInstance() {
  return loadPanelAs<PanelTestDialog>(sLayoutPath, "PanelTestDialog", PanelTestDialogLoader::loader());
}

void PanelTestDialog::show(engine::Node* parent, int zOrder, int flag, int* counter) {
  // The first callback gets no dialog, so the flag travels in a static. The counter is stored on
  // the dialog itself and must outlive it.
  showDialog(
      parent, zOrder, [flag] { sFlag = flag; },
      [counter](PanelTestDialog* dialog) { dialog->counter = counter; });
}

void PanelTestDialog::close(engine::Ref*) {
  if (counter) ++*counter;
  hide();
}

void PanelTestDialog::ping(engine::Ref*) {
  if (counter) ++*counter;
}

void PanelTestDialog::onHideDuties() {
  // Steps of 100 stand apart from the single steps of close and ping: two pings and one run of
  // this give 102.
  if (counter) *counter += 100;
}

engine::MenuHandler PanelTestDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                               const std::string& selectorName) {
  if (target != this) return {};
  // The handler captures a bare this, so it must not be called after the dialog is gone.
  if (selectorName == "close") return [this](engine::Ref* sender) { close(sender); };
  if (selectorName == "ping") return [this](engine::Ref* sender) { ping(sender); };
  return {};
}

bool PanelTestDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mTitle", mTitle);
  return false;
}

void PanelTestDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  ++loadedCalls;
  // Keeps the flag as it stood at load time; -1 means this hook has not run.
  sFlagSeenByLoadedHook = sFlag;
  applyMenuPriority(mMenu);
}
