/*
 * Shows the strip for an armed prop and turns a tap or key press on it into a cancel. show()
 * stores the prop type in a static before the layout loads, since onNodeLoaded() picks the picture
 * and text by it. The class holds one reference of its own to the dialog, given back either by
 * hide() or by onExit(), whichever comes first. Both the touch and the key path end in hide(),
 * which tells the listener before the strip goes.
 */
#include "Classes/dialogs/UsePropDialog.h"

#include "Classes/dialogs/DialogKit.h"
#include "Classes/dialogs/PropCatalog.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/OnUseDialogListener.h"
#include "Classes/shell/StringValue.h"
#include "engine/core/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kPictureScale = 0.7f;
constexpr float kPictureY = 65;
constexpr float kTextY = 60;
// Centred on kTextY, the text box spans y 0 to 120 of the background.
constexpr float kTextHeight = 120;
constexpr float kTextSize = 30;
}  // namespace

void UsePropDialog::show(engine::Node* parent, int zOrder, int propType, OnUseDialogListener* listener) {
  // Gives back the reference to an earlier dialog before sRetained is overwritten; otherwise that
  // one would leak.
  dropReference();
  UsePropDialog* dialog = showDialog(
      parent, zOrder, [propType] { mUsePropType = propType; },
      [listener](UsePropDialog* d) { d->listener = listener; });
  if (!dialog) return;
  dialog->retain();
  sRetained = dialog;
}

void UsePropDialog::hide() {
  if (!sInstance) return;
  // Both the base hide and dropReference() can release the dialog; keep makes sure it outlives
  // them.
  engine::RefPtr<UsePropDialog> keep(sInstance);
  sInstance->cancelUseProp();
  ModalDialogOf<UsePropDialog>::hide();
  dropReference();
  mUsePropType = 0;
}

void UsePropDialog::dropReference() {
  UsePropDialog* held = sRetained;
  // Cleared before the release, so code run by the destructor can't find a pointer to a dying
  // dialog.
  sRetained = nullptr;
  if (held) held->release();
}

UsePropDialog::~UsePropDialog() {
  releaseMembers(mUsePropBg);
}

void UsePropDialog::onExit() {
  // Leaving the scene (quit, the scene replaced): no listener to a freed scene, no reference kept.
  listener = nullptr;
  DialogPanel::onExit();
  if (sRetained == this) {
    sRetained = nullptr;
    // Released later, not at once, because this method is still running on the object. With
    // sRetained cleared, a following dropReference() does nothing.
    autorelease();
  }
}

void UsePropDialog::cancelUseProp() {
  if (listener) listener->onCnacelUseProp();
}

bool UsePropDialog::onTouchBegan(engine::Touch* touch) {
  return convertToNodeSpace(touch->getLocation()).y <= kStripTop;
}

void UsePropDialog::onTouchEnded(engine::Touch*) {
  // The end position isn't checked: a touch that began on the strip cancels even if the finger has
  // left it.
  if (sInstance == this) hide();
}

engine::Rect UsePropDialog::focusRect() const {
  // Inside the screen's edges, so the whole ring shows.
  constexpr float kInset = 10;
  // For a width of 640 this gives x 10, y 10, width 620, height 110.
  return engine::Rect(kInset, kInset, getContentSize().width - 2 * kInset, kStripTop - 2 * kInset);
}

void UsePropDialog::pressByFocus() {
  // As a tap on the strip.
  if (sInstance == this) hide();
}

bool UsePropDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mUsePropBg", mUsePropBg);
  return false;
}

void UsePropDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  const PropInfo* info = propInfo(mUsePropType);
  if (!info || !mUsePropBg) return;
  engine::Sprite* picture = engine::Sprite::create(info->picture);
  float pictureRight = 0;
  if (picture) {
    picture->setScale(kPictureScale);
    const float width = picture->getContentSize().width;
    picture->setPosition(width * 0.5f, kPictureY);
    mUsePropBg->addChild(picture);
    pictureRight = picture->getPositionX() + width * 0.5f;
  }
  // A picture 200 wide is centred at 100, so pictureRight is 200, its unscaled width. On a
  // background 600 wide the text starts at 205 and is 390 wide, leaving 5 at the right. Without a
  // picture it starts at 5.
  const float boxWidth = mUsePropBg->boundingBox().size.width - pictureRight - 10;
  engine::LabelTTF* text = engine::LabelTTF::create(
      info->useText->str(), DialogKit::kTargetFont, kTextSize, engine::Size(boxWidth, kTextHeight),
      engine::TextHAlignment::Left, engine::TextVAlignment::Center);
  if (!text) return;
  text->setAnchorPoint(engine::Vec2(0, 0.5f));
  text->setPosition(pictureRight + 5, kTextY);
  text->setColor(engine::Color3B(154, 27, 25));
  mUsePropBg->addChild(text);
}
