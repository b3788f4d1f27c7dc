#pragma once

#include "Classes/panel/DialogPresentation.h"
#include "Classes/panel/ShownOverlay.h"
#include "engine/scene/Layer.h"

namespace engine {
class LayerColor;
class Menu;
class Touch;
}  // namespace engine

// What every modal dialog does alike, driven by its presentation entry: it takes every touch
// that begins while it is up or leaving (its menu, one step ahead, still works), slides in over
// a parent (inside a dimmed backdrop when it has one), slides out and removes itself.
// The class-wide statics live in ModalDialogOf<Dialog>; a dialog that leaves the scene or dies
// there clears them itself, since they do not own it.
class ModalDialog : public engine::Layer, public ShownOverlay {
 public:
  ~ModalDialog() override;
  void onExit() override;

  bool onTouchBegan(engine::Touch* touch) override;
  bool claimsEveryTouch() const override { return true; }
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;

  const DialogPresentation& getPresentation() const { return presentation_; }
  // The node added to the parent: the backdrop holding the dialog, or the dialog itself.
  engine::Node* holder();
  engine::LayerColor* getBackdrop() const { return backdrop_; }

  // Places the dialog at its entry point, starts the entry, adds it (or a new backdrop holding
  // it) to the parent at the z-order and plays the opening sound.
  void enter(engine::Node* parent, int zOrder);
  // Starts the exit, after which the holder removes itself; without an exit, removes it now.
  void leave();
  // Removes the holder from its parent now (a newer showing replaces this one).
  void removeAtOnce();

 protected:
  ModalDialog() = default;
  // Layer set-up with the entry's touch priority; touch enabled.
  bool initWithPresentation(const DialogPresentation& presentation);
  // For the loaded hook: the menu one step ahead of the dialog. A null menu is skipped.
  void applyMenuPriority(engine::Menu* menu) const;
  // The dialog's own closing duties, run by hide() before the exit starts.
  virtual void onHideDuties() {}

  // Set by the class statics that show this dialog; called when it leaves or dies so that the
  // statics forget it if it is still theirs.
  using ForgetFn = void (*)(ModalDialog* dialog);
  ForgetFn forget_ = nullptr;

 private:
  // Keeps the holder alive to the end of the frame: hide() and show() may run inside one of the
  // dialog's own handlers.
  void removeHolderSafely();

  DialogPresentation presentation_;
  engine::LayerColor* backdrop_ = nullptr;  // our parent while we have one; not retained
};
