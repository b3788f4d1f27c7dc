/*
 * Runs the prop shop: it dresses the loaded layout with prop names and free-egg buttons, shows the
 * egg balance, and opens a buy dialog for the prop pressed. The busy flag ties the parts together:
 * openBuy() sets it, presses and taps are ignored while it stands, and updateEggCount() clears it
 * when the egg notification arrives. The balance is read from the store at each update, so whoever
 * changes the eggs has to save them before posting the notification. A tap that no button takes
 * hides the shop and then tells the listener.
 */
#include "Classes/dialogs/Store.h"

#include "Classes/dialogs/BuyDialog.h"
#include "Classes/dialogs/DialogKit.h"
#include "Classes/dialogs/PropCatalog.h"
#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/OnMenuCheckedListener.h"
#include "Classes/platform/AdsVideoButton.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/TapjoyManager.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kNameSize = 24;
constexpr float kNameGap = 4;
// The row's centre above the panel's lower edge, below the lowest prop's price; the share of the
// panel's width the video button may take, and where along the panel each button stands.
constexpr float kFreeRowLift = 54;
constexpr float kVideoButtonWidthShare = 0.5f;
constexpr float kVideoButtonAt = 0.36f;
constexpr float kOfferWallAt = 0.8f;
constexpr float kOfferWallScale = 0.6f;
constexpr float kOfferWallTextSize = 36;
}  // namespace

void Store::show(engine::Node* parent, int zOrder, OnMenuCheckedListener* listener) {
  Store* store = showDialog(
      parent, zOrder, [] {}, [listener](Store* s) { s->listener = listener; });
  // Without a dialog, neither the shop visit is reported nor the points asked for.
  if (!store) return;
  MyAnalytics::clickShop();
  // The offer wall may credit eggs; its report posts the egg notifications.
  TapjoyManager::getTapPoints();
}

Store::~Store() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  releaseMembers(mMenu, bg, mBuyDragon, mBuyBrush, mBuyFinger, mBuyMoves, mTotalEgg);
}

void Store::onExit() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  DialogPanel::onExit();
}

void Store::onHideDuties() {
  // With the egg observer gone, no later report can redraw the total or clear busy on a store that
  // is closing.
  engine::NotificationCenter::getInstance()->removeObserver(this, kShopEggNotification);
}

engine::MenuHandler Store::onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
  if (target != this) return {};
  if (selectorName == "fireDragon") return [this](engine::Ref* s) { fireDragon(s); };
  if (selectorName == "chains") return [this](engine::Ref* s) { chains(s); };
  if (selectorName == "magicFinger") return [this](engine::Ref* s) { magicFinger(s); };
  if (selectorName == "magicBrush") return [this](engine::Ref* s) { magicBrush(s); };
  // The offer wall's button is not resolved here: addFreeEggButtons() creates it in code with its
  // own handler.
  return {};
}

bool Store::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mMenu", mMenu);
  PANEL_BIND_MEMBER("bg", bg);
  PANEL_BIND_MEMBER("mBuyDragon", mBuyDragon);
  PANEL_BIND_MEMBER("mBuyBrush", mBuyBrush);
  PANEL_BIND_MEMBER("mBuyFinger", mBuyFinger);
  PANEL_BIND_MEMBER("mBuyMoves", mBuyMoves);
  PANEL_BIND_MEMBER("mTotalEgg", mTotalEgg);
  return false;
}

void Store::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  applyMenuPriority(mMenu);
  nameButton(mBuyDragon, kPropFireDragon);
  nameButton(mBuyFinger, kPropMagicFinger);
  nameButton(mBuyBrush, kPropMagicBrush);
  nameButton(mBuyMoves, kPropMoreChains);
  addFreeEggButtons();
  // Registered under this object, so removing its observers also drops the lambda, which holds a
  // bare pointer to the store. The direct call below shows the first total without waiting for a
  // notification.
  engine::NotificationCenter::getInstance()->addObserver(
      this, [this](engine::Ref*) { updateEggCount(); }, kShopEggNotification);
  updateEggCount();
}

void Store::nameButton(engine::MenuItemImage* button, int propType) {
  const PropInfo* info = propInfo(propType);
  // propInfo() gives null for a type outside 1 to 4; such a button simply stays without a name.
  if (!button || !info || !button->getParent()) return;
  engine::LabelTTF* name = engine::LabelTTF::create(info->name->str(), DialogKit::kTargetFont, kNameSize);
  if (!name) return;
  LabelStyle::applyStoreShadow(name);
  const engine::Rect box = button->boundingBox();
  // Anchored at its top centre, the name hangs below the button: with the button's lower edge at y
  // 100, the text starts at 96 and grows downward.
  name->setAnchorPoint(engine::Vec2(0.5f, 1));
  name->setPosition(box.getMidX(), box.getMinY() - kNameGap);
  // Beside the menu, not in it: a label is no button.
  if (button->getParent()->getParent()) button->getParent()->getParent()->addChild(name, 1);
}

void Store::addFreeEggButtons() {
  if (!bg || !bg->getParent()) return;
  // The panel's bounding box is in its parent's coordinates, so the video button added to that
  // parent can use those positions directly.
  engine::Node* row = bg->getParent();
  const engine::Rect panel = bg->boundingBox();
  const float y = panel.getMinY() + kFreeRowLift;
  AdsVideoButton* video = AdsVideoButton::createVideoButton(0);  // null: no video can play here
  if (video) {
    const float width = video->getContentSize().width;
    const float fit = panel.size.width * kVideoButtonWidthShare;
    // Shrinks a wide button but never enlarges a narrow one. On a panel 600 wide the limit is 300,
    // so a button 400 wide is scaled to 0.75; its position is 216 from the panel's left edge.
    if (width > fit) video->setScale(fit / width);
    video->setPosition(panel.getMinX() + panel.size.width * kVideoButtonAt, y);
    row->addChild(video, 2);
  }
  if (!mMenu) return;
  engine::MenuItemImage* wall = engine::MenuItemImage::create(
      "ui/pics/btn_orange.png", "ui/pics/btn_orange_big.png", [this](engine::Ref* s) { openOfferWall(s); });
  if (!wall) return;
  wall->setSelectorName("offerWall");
  if (engine::LabelTTF* text =
          engine::LabelTTF::create(Texts::kFreeEggs.str(), DialogKit::kTargetFont, kOfferWallTextSize)) {
    LabelStyle::applyStoreShadow(text);
    text->setPosition(wall->getContentSize().width / 2, wall->getContentSize().height / 2);
    wall->addChild(text);
  }
  // The caption is a child of the button and shrinks with it: size 36 appears as 21.6.
  wall->setScale(kOfferWallScale);
  // Beside a video button the wall's button stands at 0.8 of the panel's width; alone it takes the
  // middle.
  const float x = video ? panel.getMinX() + panel.size.width * kOfferWallAt : panel.getMidX();
  // The point is in the row's coordinates while the button belongs to the menu, so it is converted
  // by way of world space.
  wall->setPosition(mMenu->convertToNodeSpace(row->convertToWorldSpace(engine::Vec2(x, y))));
  mMenu->addChild(wall);
}

void Store::openOfferWall(engine::Ref*) {
  // Checks busy but doesn't set it, so the shop still takes presses after the wall was opened.
  if (busy) return;
  AudioManager::playMenuEffect();
  // The wall's points come back as eggs through the balance report, which the store observes.
  TapjoyManager::showOfferWall();
}

void Store::updateEggCount() {
  if (!mTotalEgg) return;
  mTotalEgg->setString(std::to_string(
      MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance)));
  LabelStyle::applyStoreShadow(mTotalEgg);
  mTotalEgg->setFontName(kEggFont);
  // Nothing else in this class clears the flag once openBuy() has set it, so the shop depends on
  // this notification to take presses again.
  busy = false;
}

void Store::openBuy(int propType) {
  if (busy) return;
  AudioManager::playMenuEffect();
  BuyDialog::show(this, kBuyZOrder, propType);
  // Set after show(), so a notification posted while the buy dialog is being opened can't leave
  // the shop unlocked beneath it.
  busy = true;
}

void Store::fireDragon(engine::Ref*) {
  openBuy(kPropFireDragon);
}
void Store::chains(engine::Ref*) {
  openBuy(kPropMoreChains);
}
void Store::magicFinger(engine::Ref*) {
  openBuy(kPropMagicFinger);
}
void Store::magicBrush(engine::Ref*) {
  openBuy(kPropMagicBrush);
}

bool Store::onTouchBegan(engine::Touch*) {
  // Claims the touch wherever it falls, so that its end reaches onTouchEnded().
  return true;
}

void Store::onTouchEnded(engine::Touch*) {
  if (busy || sInstance != this) return;
  // Keeps the store alive past hide(), because busy is still written at the end; that last write
  // makes further taps on the closing store do nothing.
  engine::RefPtr<Store> keep(this);
  OnMenuCheckedListener* told = listener;
  hide();
  if (told) told->onHide();
  busy = true;
}
