#pragma once

#include <string>

#include "engine/core/Focusable.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

class OnClickListener;
namespace engine {
class Sprite;
}

// One level's button on the map: its star-sign icon (grey while locked), its number, its stars
// and, while it is the level to play next, a slow breathing. A tap that did not drag asks the
// map first; when no map dialog is open the button opens the level (detail, nothing, or coming
// soon), as a button of the layout file. The keyboard's focus walks the open ones in level
// order and starts on the one breathing.
class LevelItemView : public engine::Layer,
                      public engine::SelectorResolver,
                      public engine::MemberAssigner,
                      public engine::NodeLoadedListener,
                      public engine::Focusable {
 public:
  static constexpr const char* kClassName = "LevelItemView";
  static constexpr int kBreathingTag = 22;
  static constexpr float kMoveThreshold = 8;
  static constexpr int kInitialPriority = -129;
  static constexpr const char* kLabelFont = "fonts/WhoaNellyNF Medium.ttf";
  static constexpr float kLabelSize = 40;

  // What the button shows, for the map's state dump.
  enum class Look { Locked, Open, Passed };

  static LevelItemView* create();
  ~LevelItemView() override;
  bool init() override;

  // Stars 0-3; any other count leaves them as they are.
  void setBallCount(int stars);
  void breathe();
  void breatheless();
  // The level number on the icon, at most 40 points wide; once.
  void addLevelLabel();
  // Opens the level: the detail dialog when it is open, nothing when it is locked but defined,
  // the coming-soon dialog beyond the defined levels.
  void onClick(engine::Ref* sender);

  // Sets the icon's picture (a star-sign picture or the grey one).
  void setIconPicture(const std::string& picture);

  void setLevelIndex(int level) { levelIndex = level; }
  int getLevelIndex() const { return levelIndex; }
  void setListener(OnClickListener* l) { listener = l; }
  OnClickListener* getListener() const { return listener; }
  bool isBreathing() const { return breathing; }
  bool isMoved() const { return moved; }
  int getStarsShown() const { return starsShown; }
  void setLook(Look look) { shownLook = look; }
  Look getLook() const { return shownLook; }
  engine::Sprite* getIcon() const { return mIcon; }

  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;

  void addFocusables(std::vector<engine::Focusable*>& out) override;
  engine::Node* focusNode() const override { return const_cast<LevelItemView*>(this); }
  bool canTakeFocus() const override;
  engine::Rect focusRect() const override;
  void pressByFocus() override;
  bool isFocusDefault() const override { return breathing; }
  int focusSequence() const override { return levelIndex; }
  std::string focusName() const override { return "level " + std::to_string(levelIndex); }

  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  LevelItemView() = default;

 private:
  void scaleIcon(float scale);

  engine::Sprite* mIcon = nullptr;
  engine::Sprite* mLowBall = nullptr;
  engine::Sprite* mMidBall = nullptr;
  engine::Sprite* mHighBall = nullptr;
  int levelIndex = 0;
  bool moved = false;
  bool breathing = false;
  bool labelled = false;
  int starsShown = 0;
  Look shownLook = Look::Locked;
  OnClickListener* listener = nullptr;  // the map layer; not owned
};
