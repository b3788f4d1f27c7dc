#pragma once

#include <string>

#include "Classes/panel/OnClickListener.h"
#include "Classes/panel/OnMenuCheckedListener.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

class LevelItemView;
namespace engine {
class Menu;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

// The zodiac level map: a tall scrolling sky with one button per level, the ship on the
// furthest level reached and the store and settings corner buttons. On entry it paints every
// button from its record, scrolls to the current level, sails the ship to a level just unlocked,
// pays the new-user bonus and the rating reward and may ask for a rating. It is the listener of
// its level buttons and of the dialogs it opens, and keeps one flag: a dialog of the map is up
// (or the ship is sailing), so the level buttons wait.
class MapSceneLayer : public engine::Layer,
                      public engine::SelectorResolver,
                      public engine::MemberAssigner,
                      public engine::NodeLoadedListener,
                      public OnClickListener,
                      public OnMenuCheckedListener {
 public:
  static constexpr const char* kClassName = "MapSceneLayer";
  static constexpr const char* kLayoutPath = "ui/ccb/mapscene.ccbi";
  static constexpr int kLevelCount = 364;
  static constexpr int kShipTag = 999;
  static constexpr int kMapPictureCount = 24;
  static constexpr int kButtonPriority = -125;
  static constexpr int kScrollPriority = -128;
  static constexpr int kRaisedMenuPriority = -130;
  static constexpr int kMenuZ = 101;
  static constexpr int kRaisedMenuZ = 102;
  static constexpr int kLoweredMenuZ = 100;
  static constexpr int kPanelZ = 101;
  static constexpr int kGuideZ = 200;
  static constexpr int kRateDialogZ = 1000;
  static constexpr float kSailSeconds = 1.0f;
  static constexpr float kSailEaseRate = 0.3f;
  // One wheel notch glides the map this far.
  static constexpr float kWheelStep = 120;
  static constexpr float kPageSeconds = 0.3f;
  static constexpr const char* kGreyPicture = "start_huise.png";

  // A new scene holding a new map layer (the map pictures loaded as RGB565 first); without
  // the layout the scene is empty.
  static engine::Scene* createScene();
  static MapSceneLayer* create();
  // The star-sign picture of a level, or the grey one (locked levels ask for -1).
  static std::string getStarByIndex(int level);
  // "map_01.png" ... "map_24.png".
  static std::string mapPictureName(int number);
  ~MapSceneLayer() override;
  bool init() override;

  void openShop(engine::Ref* sender);
  void openSetting(engine::Ref* sender);
  // Sails the ship to a button; at the end the level lights up and, when asked, opens.
  void moveShip(LevelItemView* button, bool openAfterwards);
  // Where the ship stands by a level's button: above it, or beside it where that would cover
  // another level's star (ShipBerth); in the map's content points. (0, 0) without a ship.
  engine::Vec2 shipPlaceOn(LevelItemView* button) const;

  // The level button with this tag, or null.
  LevelItemView* levelButton(int level) const;
  engine::ScrollView* getScrollView() const { return mScrollView; }
  engine::Sprite* getShip() const { return mShip; }
  engine::Menu* getStoreMenu() const { return mStoreMenu; }
  engine::Menu* getSettingMenu() const { return mSettingMenu; }
  bool isDialogOpen() const { return dialogOpen; }
  bool isSailing() const { return sailing; }
  // The level the ship stands on or sails to; 0 when it has none.
  int getShipLevel() const { return shipLevel; }
  // The content offset that brings a level to mid-screen, kept inside the map.
  float offsetCentring(int level) const;
  // Moves the map by a screen, or to one of its ends, as Page Up / Page Down / Home / End do.
  void scrollByPages(float pages);
  void scrollToEnd(bool top);

  void keyBackClicked() override;
  void keyPressed(engine::KeyCode key) override;
  void mouseWheelScrolled(float notches) override;

  // OnClickListener
  bool onClick(engine::Node* node) override;
  void onDialogClose(engine::Node* node) override;
  // OnMenuCheckedListener
  void onSetMusic() override;
  void onSetSounds() override;
  void onOpenHelp() override;
  void onBack() override;
  void onHide() override;

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  MapSceneLayer() = default;

 private:
  struct Progress {
    int current = 1;  // "KEY_CURRENT_LEVEL", at least 1
    int highest = 1;  // settings slot 1, at least the current level
    bool highestPassed = false;
    bool nextExists = false;
  };
  void fitToScreen();
  Progress paintLevels();
  void paintLevel(LevelItemView* button, int level, Progress& progress);
  void scrollToLevel(int level);
  void placeShip(int level);
  void unlockNextLevel(const Progress& progress);
  void rewardItems();
  void rateAppDialog();
  void goToStartScene();
  // Raises one corner menu over the panel it opens and lowers the other.
  void raiseMenu(engine::Menu* raised, engine::Menu* lowered);
  void moveContentTo(float offsetY);

  engine::ScrollView* mScrollView = nullptr;
  engine::Menu* mStoreMenu = nullptr;
  engine::Menu* mSettingMenu = nullptr;
  engine::Sprite* mShip = nullptr;
  bool dialogOpen = false;
  bool sailing = false;
  int shipLevel = 0;
};
