#pragma once

#include "Classes/dialogs/DialogPanel.h"
#include "engine/core/Focusable.h"

class OnUseDialogListener;
namespace engine {
class Sprite;
}

// The strip at the bottom while a prop is armed: its picture and what it does. It takes only
// touches that land on it (y up to 130); a tap there cancels the prop. Every hide tells the
// listener onCnacelUseProp(). For the keys the strip is a button ("cancelProp") that Tab reaches.
class UsePropDialog : public DialogPanel<UsePropDialog>, public engine::Focusable {
 public:
  static constexpr const char* kClassName = "UsePropDialog";
  static constexpr const char* kLayoutPath = "ui/ccb/usepropdialog.ccbi";
  static constexpr float kStripTop = 130;
  static inline int mUsePropType = 0;

  static void show(engine::Node* parent, int zOrder, int propType, OnUseDialogListener* listener);
  static void hide();
  ~UsePropDialog() override;
  void onExit() override;

  void cancelUseProp();
  bool onTouchBegan(engine::Touch* touch) override;
  // Only the strip: the field above stays open for the prop's target.
  bool claimsEveryTouch() const override { return false; }
  void onTouchEnded(engine::Touch* touch) override;

  void addFocusables(std::vector<engine::Focusable*>& out) override { out.push_back(this); }
  engine::Node* focusNode() const override { return const_cast<UsePropDialog*>(this); }
  bool canTakeFocus() const override { return isOverlayShowing(); }
  engine::Rect focusRect() const override;
  void pressByFocus() override;
  std::string focusName() const override { return "cancelProp"; }

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref*, const std::string&) override { return {}; }
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Sprite* mUsePropBg = nullptr;
  OnUseDialogListener* listener = nullptr;

 private:
  friend class DialogPanel<UsePropDialog>;
  UsePropDialog() = default;
  // The class's own reference, from show to hide (or to leaving the scene).
  static void dropReference();
  static inline UsePropDialog* sRetained = nullptr;
};
