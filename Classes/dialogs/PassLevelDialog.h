#pragma once

#include "Classes/dialogs/DialogPanel.h"
#include "Classes/dialogs/ShareArea.h"

namespace engine {
class LabelTTF;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The result of a won level: its number, score, stars and eggs, the share area, and retry, next
// (the next level's detail, or the map that unlocks it), close (the map) and share. Marks the
// next level for unlocking when it finds it locked.
class PassLevelDialog : public DialogPanel<PassLevelDialog> {
 public:
  static constexpr const char* kClassName = "PassLevelDialog";
  static constexpr const char* kLayoutPath = "ui/ccb/passlevel.ccbi";
  static constexpr int kDragonAnimation = 5;

  static void show(engine::Node* parent, int zOrder);
  ~PassLevelDialog() override;
  void onExit() override;

  void retry(engine::Ref* sender);
  void next(engine::Ref* sender);
  void close(engine::Ref* sender);
  void share(engine::Ref* sender);
  void setBallCount(int stars);
  void updateShare(int level);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Menu* mMenu = nullptr;
  engine::LabelTTF* mTitle = nullptr;
  engine::LabelTTF* mScore = nullptr;
  engine::Sprite* mLowBall = nullptr;
  engine::Sprite* mMidBall = nullptr;
  engine::Sprite* mHighBall = nullptr;
  engine::Sprite* mDragon = nullptr;
  engine::MenuItemImage* mRetry = nullptr;
  engine::LabelTTF* mRewards = nullptr;
  engine::LabelTTF* mScoreLabel = nullptr;
  engine::LabelTTF* mRewardsLabel = nullptr;
  engine::Sprite* mUserPhoto = nullptr;
  engine::LabelTTF* mShareDesc = nullptr;
  engine::LabelTTF* mShareScore = nullptr;
  engine::LabelTTF* mShareUser = nullptr;
  engine::MenuItemImage* mShare = nullptr;
  engine::LabelTTF* mEarnDesc = nullptr;

 protected:
  void onHideDuties() override;

 private:
  friend class DialogPanel<PassLevelDialog>;
  PassLevelDialog() = default;
  // Opens the level detail of `level` over the game scene.
  void openDetail(int level);

  bool nextPressed = false;
  int levelNum = 0;
  ShareArea shareArea;
};
