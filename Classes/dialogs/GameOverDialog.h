#pragma once

#include "Classes/dialogs/DialogPanel.h"

namespace engine {
class LabelTTF;
class Menu;
class Sprite;
}  // namespace engine

// What decides the failure reason of a level that ran out.
struct ReasonFacts {
  int iceLeft = 0;
  int goodsCollected = 0;
  int goodsPlaced = -1;  // -1: the level has no definition, the goods test is skipped
};

// The end of a failed level: its number, score and why it failed (quit, score, ice, goods),
// with retry (the level's detail) and close (the map).
class GameOverDialog : public DialogPanel<GameOverDialog> {
 public:
  static constexpr const char* kClassName = "GameOverDialog";
  static constexpr const char* kLayoutPath = "ui/ccb/gameover.ccbi";
  static constexpr int kDragonAnimation = 4;
  static inline bool mQuitByUser = false;

  static void show(engine::Node* parent, int zOrder, bool quitByUser);
  // The reason text for a result: the last test that applies wins (goods, then ice, then score).
  static std::string reasonFor(bool quitByUser, const ReasonFacts& facts);
  ~GameOverDialog() override;

  void retry(engine::Ref* sender);
  void close(engine::Ref* sender);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Menu* mMenu = nullptr;
  engine::LabelTTF* mTitle = nullptr;
  engine::LabelTTF* mMsg = nullptr;
  engine::LabelTTF* mScore = nullptr;
  engine::Sprite* mDragon = nullptr;
  engine::LabelTTF* mScoreLabel = nullptr;
  engine::LabelTTF* mFailLabel = nullptr;

 private:
  friend class DialogPanel<GameOverDialog>;
  GameOverDialog() = default;
};
