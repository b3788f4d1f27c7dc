#pragma once

#include "Classes/panel/ModalDialog.h"

namespace engine {
class Node;
}

// The class-wide statics of one modal dialog class and its show/hide steps. A dialog derives
// from ModalDialogOf<itself> and provides `static Dialog* loadInstance()` (its layout read
// through loadPanel); its own show(parent, z, ...) calls showDialog with what it stores before
// and after loading. sInstance does not own the dialog: its parent does.
template <typename Dialog>
class ModalDialogOf : public ModalDialog {
 public:
  // The dialog now on screen or sliding out, or null.
  static inline Dialog* sInstance = nullptr;
  // True from show until hide.
  static inline bool sIsShowing = false;

  // This very dialog is the one showing (not one still sliding out after hide).
  bool isOverlayShowing() const override { return sIsShowing && sCurrent == this; }

  // Starts the exit and forgets the dialog; nothing when none is up.
  static void hide() {
    if (!sInstance) return;
    ModalDialogOf* dialog = sInstance;
    dialog->onHideDuties();
    clear();
    dialog->leave();
  }

 protected:
  // Removes a previous dialog at once, runs `beforeLoad` (per-dialog statics), loads a fresh
  // dialog, runs `afterLoad(dialog)` (listener, flags), then enters it over the parent. Null
  // when there is no parent or the layout gave no dialog; then nothing is added.
  template <typename BeforeLoad, typename AfterLoad>
  static Dialog* showDialog(engine::Node* parent, int zOrder, BeforeLoad&& beforeLoad,
                            AfterLoad&& afterLoad) {
    if (sInstance) {
      ModalDialog* previous = sCurrent;
      clear();
      previous->removeAtOnce();
    }
    beforeLoad();
    if (!parent) return nullptr;
    Dialog* dialog = Dialog::loadInstance();
    if (!dialog) return nullptr;
    sInstance = dialog;
    sCurrent = dialog;
    ModalDialogOf* base = dialog;
    base->forget_ = &forget;
    afterLoad(dialog);
    dialog->enter(parent, zOrder);
    sIsShowing = true;
    return dialog;
  }
  static Dialog* showDialog(engine::Node* parent, int zOrder) {
    return showDialog(
        parent, zOrder, [] {}, [](Dialog*) {});
  }

 private:
  static void clear() {
    sInstance = nullptr;
    sCurrent = nullptr;
    sIsShowing = false;
  }
  // Compares as ModalDialog: by the time the base destructor calls this, the Dialog part is gone.
  static void forget(ModalDialog* dying) {
    if (sCurrent == dying) clear();
  }

  static inline ModalDialog* sCurrent = nullptr;  // sInstance seen as its base
};
