#pragma once

#include "Classes/dialogs/DialogPanel.h"
#include "Classes/dialogs/ShareArea.h"

class OnClickListener;
namespace engine {
class LabelTTF;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

// Between choosing a level and playing it: the level's number and targets (score, ice, goods),
// the best score in the share area, play (a new game scene), close and share.
class LevelDetailDialog : public DialogPanel<LevelDetailDialog> {
 public:
  static constexpr const char* kClassName = "LevelDetailDialog";
  static constexpr const char* kLayoutPath = "ui/ccb/leveldetails.ccbi";
  static constexpr float kTargetFontSize = 35;

  // Describes level `levelNum` ("KEY_CURRENT_LEVEL" when 0), and play opens that level. From the
  // map: fromMap true and the map as listener.
  static void show(engine::Node* parent, int zOrder, bool fromMap, OnClickListener* listener,
                   int levelNum = 0);
  ~LevelDetailDialog() override;
  void onExit() override;

  void play(engine::Ref* sender);
  void close(engine::Ref* sender);
  void share(engine::Ref* sender);
  void updateDetail();
  void setCollectGoodsPostion(float y, const int required[3], const std::string& horoscopeName);
  void updateShare(int level);

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  engine::Menu* mMenu = nullptr;
  engine::LabelTTF* mTitle = nullptr;
  engine::Sprite* mBg = nullptr;
  engine::Sprite* mUserPhoto = nullptr;
  engine::LabelTTF* mShareDesc = nullptr;
  engine::LabelTTF* mShareScore = nullptr;
  engine::LabelTTF* mShareUser = nullptr;
  engine::MenuItemImage* mShare = nullptr;
  engine::LabelTTF* mEarnDesc = nullptr;
  OnClickListener* listener = nullptr;
  bool fromMap = false;

 protected:
  void onHideDuties() override;

 private:
  friend class DialogPanel<LevelDetailDialog>;
  LevelDetailDialog() = default;
  void addToBg(engine::Node* node, double x, double y);

  // The level the next dialog describes, set by show before its layout loads.
  static inline int sShownLevel = 0;
  int levelNum = 0;
  ShareArea shareArea;
};
