#pragma once

#include <functional>

class GuideMenuListener;
class OnMenuCheckedListener;
class OnUseDialogListener;
namespace engine {
class Node;
class Scene;
}  // namespace engine

// The screens the game scene opens that are built elsewhere: each dialog's work fills in its
// hooks (its "is showing" test, its closer, its opener). An empty hook stands for a screen that
// does not exist yet: never showing, nothing to close, and the scene's stand-in for opening it
// (see GameScene). Process-wide, like the dialogs' own class statics.
struct GameSceneSeams {
  struct Dialog {
    std::function<bool()> isShowing;
    std::function<void()> hide;
    bool showing() const { return isShowing && isShowing(); }
    void close() const {
      if (hide) hide();
    }
  };

  Dialog passLevel, gameOver, outOfChains, buy, useProp, video, setting, guide, levelDetail, share;

  std::function<void(engine::Node* parent, int z)> showPassLevel;
  std::function<void(engine::Node* parent, int z, bool quitByUser)> showGameOver;
  std::function<void(engine::Node* parent, int z)> showOutOfChains;
  std::function<void(engine::Node* parent, int z, int propType)> showBuy;
  std::function<void(engine::Node* parent, int z, int propType, OnUseDialogListener* listener)> showUseProp;
  // The rewarded-video offer; `rewardType` 1-4 is a prop, 4 also "continue the level".
  std::function<void(engine::Node* parent, int z, int rewardType)> showVideo;
  std::function<void(engine::Node* parent, int z, OnMenuCheckedListener* listener)> showSetting;
  std::function<void(engine::Node* parent, int z, GuideMenuListener* listener)> showGuide;
  // The level map; empty: the scene reopens the current level instead.
  std::function<engine::Scene*()> createMapScene;
  // Analytics: eggs paid for a won level.
  std::function<void(int eggs)> gameBonus;
};

// The one set of hooks; tests assign a fresh GameSceneSeams{} to start clean.
GameSceneSeams& gameSceneSeams();
