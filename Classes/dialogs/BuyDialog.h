#pragma once

#include "Classes/dialogs/DialogPanel.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

// One prop for 20 eggs: the prop's picture, name and description, the price and the eggs owned,
// buy and close. Opened by the store, the game scene's prop buttons and the out-of-chains play on.
class BuyDialog : public DialogPanel<BuyDialog> {
 public:
  static constexpr const char* kClassName = "BuyDialog";
  static constexpr const char* kLayoutPath = "ui/ccb/buydialog.ccbi";
  static constexpr const char* kYourEggNotification = "updateYourEggCount";
  static constexpr const char* kShopEggNotification = "updateShopEggCount";
  static constexpr engine::Color3B kPriceColor{0, 116, 255};
  static inline int mPropType = 0;

  static void show(engine::Node* parent, int zOrder, int propType);
  // Posts "updateShopEggCount", starts the exit and clears mPropType.
  static void hide();
  ~BuyDialog() override;
  void onExit() override;

  void buy(engine::Ref* sender);
  void close(engine::Ref* sender);
  void updateYourEggCount();

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Menu* mMenu = nullptr;
  engine::LabelTTF* mMsg = nullptr;
  engine::LabelTTF* mTitle = nullptr;
  engine::Sprite* mPropIcon = nullptr;
  engine::LabelTTF* mPrice = nullptr;
  engine::LabelTTF* mNeed = nullptr;
  engine::LabelTTF* mYour = nullptr;
  engine::LabelTTF* mYourCount = nullptr;

 private:
  friend class DialogPanel<BuyDialog>;
  BuyDialog() = default;
};
