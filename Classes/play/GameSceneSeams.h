#pragma once

#include <functional>

#include "Classes/panel/DialogSeam.h"

class GameScene;
class GuideMenuListener;
class OnMenuCheckedListener;
class OnUseDialogListener;
namespace engine {
class Node;
class Scene;
}  // namespace engine

// The screens the game scene opens that live in higher folders (dialogs/, guide/, title/, map/,
// the level detail): each is reached through its hooks here (its "is showing" test, its
// closer, its opener), which flow/SceneFlow fills at start-up. An empty hook stands for a screen
// that is not there: never showing, nothing to close, and the scene's stand-in for opening it
// (see GameScene). Process-wide, like the dialogs' own class statics. The use-prop strip, which
// the field closes too, is in field/FieldSeams.
//
// When a seam goes: a hook stays only where a direct call would make a lower folder include a
// higher one. A screen that its caller may include directly (the map opening the level detail
// dialog, the pass dialog starting a game scene) calls the screen's own static show or create.
struct GameSceneSeams {
  using Dialog = DialogSeam;

  Dialog passLevel, gameOver, outOfChains, buy, setting, guide, levelDetail;

  std::function<void(engine::Node* parent, int z)> showPassLevel;
  std::function<void(engine::Node* parent, int z, bool quitByUser)> showGameOver;
  std::function<void(engine::Node* parent, int z)> showOutOfChains;
  std::function<void(engine::Node* parent, int z, int propType)> showBuy;
  std::function<void(engine::Node* parent, int z, int propType, OnUseDialogListener* listener)> showUseProp;
  std::function<void(engine::Node* parent, int z, OnMenuCheckedListener* listener)> showSetting;
  std::function<void(engine::Node* parent, int z, GuideMenuListener* listener)> showGuide;
  // The level map; empty: the scene reopens the current level instead.
  std::function<engine::Scene*()> createMapScene;

  // A level's life, for whoever records it (replays): just before its scene is built (the
  // store and the random generator as the level starts from them), as it enters the running
  // scene (before anything of it runs), each time the field reports the level failed (1) or
  // won (2) with the score and stars counted, and as it leaves the running scene.
  std::function<void(int level)> levelBuilding;
  std::function<void(GameScene& scene)> levelEntered;
  std::function<void(GameScene& scene, int state, int score, int stars)> levelOutcome;
  std::function<void(GameScene& scene)> levelLeaving;
};

// The one set of hooks; tests assign a fresh GameSceneSeams{} to start clean.
GameSceneSeams& gameSceneSeams();
