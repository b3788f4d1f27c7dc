/*
 * Turns one touch at a time into presses of child items, and lays the children out in a column or
 * row. A press starts in onTouchBegan, which sets tracking_. onTouchMoved then retargets
 * selectedItem_, and onTouchEnded or onTouchCancelled clears both through releaseSelection. While
 * tracking_ is true, selectedItem_ may still be null, because the finger can slide off the items
 * and come back.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/MenuItem.h"

namespace engine {

Menu* Menu::create() {
  auto* menu = new Menu();
  if (!menu->init()) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
  Menu* menu = create();
  if (!menu) return nullptr;
  for (MenuItem* item : items) {
    if (item) menu->addChild(item);
  }
  return menu;
}

bool Menu::init() {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  setPosition(Vec2::zero());
  setTouchPriority(kDefaultPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void Menu::removeChild(Node* child, bool cleanup) {
  // The pointer is not retained, so it is forgotten before the base class lets the child go.
  // tracking_ stays set, so the same touch can still move onto another item.
  if (child && child == selectedItem_) selectedItem_ = nullptr;
  Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup) {
  selectedItem_ = nullptr;
  Layer::removeAllChildren(cleanup);
}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) releaseSelection();
}

bool Menu::isShownOnScreen() const {
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemForTouch(const Vec2& worldPoint) const {
  const std::vector<Node*>& children = getChildren();
  // Topmost first: the last drawn is the one the finger sees.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    const Vec2 local = item->convertToNodeSpace(worldPoint);
    const Size& size = item->getContentSize();
    if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
  }
  return nullptr;
}

void Menu::releaseSelection() {
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = nullptr;
  tracking_ = false;
}

bool Menu::onTouchBegan(Touch* touch) {
  // A second finger is refused while the first is tracked, since there is one selectedItem_ for
  // both.
  if (tracking_ || !enabled_ || !isShownOnScreen()) return false;
  MenuItem* item = itemForTouch(touch->getLocation());
  if (!item) return false;
  selectedItem_ = item;
  tracking_ = true;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  if (!tracking_) return;
  MenuItem* item = itemForTouch(touch->getLocation());
  // Also covers null against null, so an item hears selected() or unselected() only when the
  // target changes.
  if (item == selectedItem_) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch* /*touch*/) {
  if (!tracking_) return;
  RefPtr<Menu> keep(this);  // the callback may remove this menu
  // Copied first because releaseSelection clears the member; the press is fully over before the
  // callback runs.
  MenuItem* item = selectedItem_;
  releaseSelection();
  if (item) item->activate();
}

void Menu::onTouchCancelled(Touch* /*touch*/) {
  releaseSelection();
}

void Menu::addFocusables(std::vector<Focusable*>& out) {
  if (!enabled_ || !isTouchEnabled() || !isShownOnScreen()) return;
  for (Node* child : getChildren()) {
    if (auto* item = dynamic_cast<MenuItem*>(child)) out.push_back(item);
  }
}

void Menu::onExit() {
  // A tracking_ left true here would make onTouchBegan refuse touches after the menu is entered
  // again.
  releaseSelection();
  Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
  // Starts one padding short because the loop adds one per child. Heights 40 and 20 with padding 5
  // total 65, so y starts at 32.5 and the children land at 12.5 and -22.5. Hidden children take up
  // room too.
  float height = -padding;
  for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
  float y = height / 2;
  for (Node* child : getChildren()) {
    const float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(Vec2(0, y - h / 2));
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontally(float padding) {
  float width = -padding;
  for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2;
  for (Node* child : getChildren()) {
    const float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(Vec2(x + w / 2, 0));
    x += w + padding;
  }
}

}  // namespace engine
