#pragma once

#include "Classes/dialogs/DialogPanel.h"

class OnMenuCheckedListener;
namespace engine {
class LabelTTF;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The prop store dropped over the map: one button per prop (each opens the buy dialog) and the
// player's egg total. A tap outside its buttons closes it; while a buy dialog is over it, it is
// busy and ignores its own buttons and taps.
class Store : public DialogPanel<Store> {
 public:
  static constexpr const char* kClassName = "Store";
  static constexpr const char* kLayoutPath = "ui/ccb/prop_store_bg.ccbi";
  static constexpr const char* kShopEggNotification = "updateShopEggCount";
  static constexpr const char* kEggFont = "fonts/WhoaNellyNF Medium.ttf";
  static constexpr int kBuyZOrder = 100;

  // Also reports the store opened and asks the offer wall for the player's points.
  static void show(engine::Node* parent, int zOrder, OnMenuCheckedListener* listener);
  ~Store() override;
  void onExit() override;

  void fireDragon(engine::Ref* sender);
  void chains(engine::Ref* sender);
  void magicFinger(engine::Ref* sender);
  void magicBrush(engine::Ref* sender);
  void updateEggCount();
  bool isBusy() const { return busy; }

  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Menu* mMenu = nullptr;
  engine::Sprite* bg = nullptr;
  engine::MenuItemImage* mBuyDragon = nullptr;
  engine::MenuItemImage* mBuyBrush = nullptr;
  engine::MenuItemImage* mBuyFinger = nullptr;
  engine::MenuItemImage* mBuyMoves = nullptr;
  engine::LabelTTF* mTotalEgg = nullptr;
  OnMenuCheckedListener* listener = nullptr;

 protected:
  void onHideDuties() override;

 private:
  friend class DialogPanel<Store>;
  Store() = default;
  void openBuy(int propType);
  // The prop's name under its button.
  void nameButton(engine::MenuItemImage* button, int propType);
  // The free ways to eggs, in a row under the props: a rewarded video's button, when a video can
  // play, and the offer wall's button.
  void addFreeEggButtons();
  void openOfferWall(engine::Ref* sender);

  bool busy = false;
};
