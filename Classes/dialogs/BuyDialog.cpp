/*
 * Sells one prop for eggs. show() stores the prop type in a static, and onNodeLoaded() uses it to
 * fill in the picture, texts and price once the layout's nodes are bound. A tap on buy leaves the
 * payment to PropPurchase; only a completed purchase is reported, announced by notifications and
 * followed by hide(). The egg count on display is refreshed through a notification observer that
 * lives from loading until the dialog exits.
 */
#include "Classes/dialogs/BuyDialog.h"

#include "Classes/dialogs/DialogKit.h"
#include "Classes/dialogs/PropCatalog.h"
#include "Classes/dialogs/PropPurchase.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/TapjoyManager.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Sprite.h"

// The type travels through the static mPropType, so nothing is left to set on the instance and the
// second callback is empty.
void BuyDialog::show(engine::Node* parent, int zOrder, int propType) {
  showDialog(
      parent, zOrder, [propType] { mPropType = propType; }, [](BuyDialog*) {});
}

// Without a showing instance nothing happens, so a repeated call neither posts again nor clears
// the type. Clearing mPropType is why buy() works on its own copy.
void BuyDialog::hide() {
  if (!sInstance) return;
  engine::NotificationCenter::getInstance()->postNotification(kShopEggNotification);
  ModalDialogOf<BuyDialog>::hide();
  mPropType = 0;
}

// The observer's callback captures this, so it must not outlive the dialog; onExit() removes it
// too, and this call covers a dialog destroyed without having exited.
BuyDialog::~BuyDialog() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  releaseMembers(mMenu, mMsg, mTitle, mPropIcon, mPrice, mNeed, mYour, mYourCount);
}

void BuyDialog::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  DialogPanel::onExit();
}

// The names come from the layout; another target or an unknown name gets an empty handler.
engine::MenuHandler BuyDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                         const std::string& selectorName) {
  if (target != this) return {};
  if (selectorName == "buy") return [this](engine::Ref* s) { buy(s); };
  if (selectorName == "close") return [this](engine::Ref* s) { close(s); };
  return {};
}

bool BuyDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("mMsg", mMsg);
  PANEL_BIND_MEMBER("mTitle", mTitle);
  PANEL_BIND_MEMBER("mPropIcon", mPropIcon);
  PANEL_BIND_MEMBER("mPrice", mPrice);
  PANEL_BIND_MEMBER("mNeed", mNeed);
  PANEL_BIND_MEMBER("mYour", mYour);
  PANEL_BIND_MEMBER("mYourCount", mYourCount);
  return false;
}

void BuyDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  applyMenuPriority(mMenu);
  LabelStyle::applyStandardShadow(mTitle);
  DialogKit::setText(mPrice, std::to_string(PropPurchase::kPrice));
  DialogKit::setText(mNeed, Texts::kPrice.str());
  DialogKit::setText(mYour, Texts::kYourEggs.str());
  updateYourEggCount();
  for (engine::LabelTTF* label : {mPrice, mNeed, mYour, mYourCount}) {
    if (!label) continue;
    label->setColor(kPriceColor);
    LabelStyle::applyStandardShadow(label);
  }
  // An unknown type has no catalog entry, so the icon, message and title stay as the layout made
  // them. A picture that fails to load likewise leaves only the icon unchanged.
  if (const PropInfo* info = propInfo(mPropType)) {
    if (mPropIcon) {
      if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(info->picture))
        mPropIcon->initWithTexture(texture);
    }
    DialogKit::setText(mMsg, info->buyDescription->str());
    DialogKit::setText(mTitle, info->name->str());
  }
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { updateYourEggCount(); }, kYourEggNotification);
}

// Reads the stored balance afresh each time, so whoever changes the eggs only has to post
// kYourEggNotification, with no amount attached.
void BuyDialog::updateYourEggCount() {
  if (!mYourCount) return;
  mYourCount->setString(std::to_string(
      MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance)));
  engine::logInfo("update your egg");
}

void BuyDialog::buy(engine::Ref*) {
  AudioManager::playMenuEffect();
  // Only the dialog showing buys: a tap during the exit, with the type already cleared, must
  // not take 20 more eggs.
  if (sInstance != this) return;
  // hide() resets mPropType to 0, so the type is copied before anything else runs.
  const int type = mPropType;
  bool spentPoints = false;
  // Any result other than Bought ends here, with the dialog still open and nothing reported.
  // PropPurchase sets spentPoints when the Tapjoy points must be lowered by the same price.
  if (PropPurchase::buy(type, spentPoints) != PropPurchase::Result::Bought) return;
  if (spentPoints) TapjoyManager::spendTapPoints(PropPurchase::kPrice);
  MyAnalytics::buy(type);
  engine::MessageBox::show(propInfo(type)->boughtMessage->str(), Texts::kCongratulations.str());
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  // The purchase is already done at this point, so observers that read stored counts see the new
  // values.
  center->postNotification(PropAndTargetBar::kPropUseNotification);
  center->postNotification(kShopEggNotification);
  hide();
}

void BuyDialog::close(engine::Ref*) {
  AudioManager::playMenuEffect();
  hide();
}
