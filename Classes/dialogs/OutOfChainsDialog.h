#pragma once

#include <cstdint>

#include "Classes/dialogs/DialogPanel.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

// Out of moves or time before the targets: the level's progress per target, play on (spend a
// More Chains, or buy one) and end game (the game over dialog). Both buttons are debounced.
class OutOfChainsDialog : public DialogPanel<OutOfChainsDialog> {
 public:
  static constexpr const char* kClassName = "OutOfChainsDialog";
  static constexpr const char* kLayoutPath = "ui/ccb/outofchains.ccbi";
  static constexpr int64_t kDebounceMillis = 600;

  static void show(engine::Node* parent, int zOrder);
  ~OutOfChainsDialog() override;

  void playOn(engine::Ref* sender);
  void endGame(engine::Ref* sender);
  // Whether this press counts: more than 600 ms since the last press or the loading. Every
  // press moves the mark.
  bool timersInterval();
  void setCollectGoodsPostion(float y, const int required[3], const int collected[3],
                              const std::string& horoscopeName);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Menu* mMenu = nullptr;
  engine::Sprite* mDetailsBg = nullptr;
  engine::LabelTTF* mProgressTitle = nullptr;
  engine::LabelTTF* mTitle = nullptr;

 private:
  friend class DialogPanel<OutOfChainsDialog>;
  OutOfChainsDialog() = default;
  void buildProgress();
  // The game scene under the backdrop, or null.
  class GameScene* gameScene() const;

  int64_t lastPressMillis = 0;
};
