#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

// A layer of menu items: a touch that begins on an enabled, visible item selects it, moving off
// the item unselects it (and back on selects it again), and ending on it activates it. Takes
// touches as a swallowing targeted delegate at priority kDefaultPriority while it runs, but
// only claims touches that begin on an item. Children that are not MenuItems are drawn, never
// touched. Created at position (0, 0) with the window's size, its anchor ignored.
class Menu : public Layer {
 public:
  static constexpr int kDefaultPriority = -128;

  static Menu* create();
  // The given items (null entries are skipped) as children.
  static Menu* createWithItems(std::initializer_list<MenuItem*> items);
  bool init() override;

  // Removing the item under the finger drops the press.
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren(bool cleanup = true) override;
  // Touch priority under its other name.
  void setHandlerPriority(int priority) { setTouchPriority(priority); }
  // A disabled menu claims no touches; an item being pressed is released without activating.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The item under the finger, if any.
  MenuItem* getSelectedItem() const { return selectedItem_; }

  // Stacks the items top to bottom / left to right around the menu's origin.
  void alignItemsVertically(float padding = 5);
  void alignItemsHorizontally(float padding = 5);

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;
  void onExit() override;
  // Its items, while it takes touches.
  void addFocusables(std::vector<Focusable*>& out) override;

 protected:
  Menu() = default;
  // The topmost enabled, visible item under the point (world space), or null.
  MenuItem* itemForTouch(const Vec2& worldPoint) const;
  // True when this menu and every ancestor are visible.
  bool isShownOnScreen() const;
  void releaseSelection();

 private:
  bool enabled_ = true;
  bool tracking_ = false;
  MenuItem* selectedItem_ = nullptr;  // a child; not retained separately
};

}  // namespace engine
