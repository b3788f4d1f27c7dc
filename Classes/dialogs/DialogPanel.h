#pragma once

#include <string>

#include "Classes/panel/DialogPresentation.h"
#include "Classes/panel/ModalDialogOf.h"
#include "Classes/panel/PanelLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"

// What the level's dialogs share: the three layout roles, create() with the dialog's
// presentation entry and loadInstance() through the panel loader. A dialog names itself
// (kClassName, kLayoutPath) and supplies its members, selectors and loaded hook.
template <typename Dialog>
class DialogPanel : public ModalDialogOf<Dialog>,
                    public engine::SelectorResolver,
                    public engine::MemberAssigner,
                    public engine::NodeLoadedListener {
 public:
  class Loader : public PanelLoader<Loader, Dialog> {};

  static Dialog* create() {
    auto* dialog = new Dialog();
    const DialogPresentation* presentation = DialogPresentation::forDialog(Dialog::kClassName);
    if (presentation && dialog->initWithPresentation(*presentation)) {
      dialog->autorelease();
      return dialog;
    }
    delete dialog;
    return nullptr;
  }
  static Dialog* loadInstance() {
    return loadPanelAs<Dialog>(Dialog::kLayoutPath, Dialog::kClassName, Loader::loader());
  }

 protected:
  DialogPanel() = default;
  // The destructor's duty: every bound member gives back its reference.
  template <typename... Members>
  static void releaseMembers(Members*&... members) {
    (engine::safeRelease(members), ...);
  }
};
