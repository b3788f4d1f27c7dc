/*
 * Builds the JSON that a dump answers with, reading live objects and the store. dumpState is the
 * root: it takes the running scene from the Director, walks its node tree for dialogs, and gathers
 * the parts for title, settings, bars, field, map and platform, some of them from other command
 * files. A part whose screen is not up is usually written as null rather than left out, so a
 * script can look up the same key in any state. The small helpers here keep that null rule for
 * labels and bars.
 */
#include "apps/headless/StateDump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/BaseBall.h"
#include "Classes/guide/GuideLayer.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/panel/ShownOverlay.h"
#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "apps/headless/FieldLocator.h"
#include "apps/headless/FocusCommands.h"
#include "apps/headless/MapCommands.h"
#include "apps/headless/TitleCommands.h"
#include "apps/headless/PlatformCommands.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"

namespace headless {

namespace {

// Reads the shown() list with titles, while openMessages() reads the open() list and keeps just
// the message texts.
Json messageBoxes() {
  Json boxes = Json::array();
  for (const auto& box : engine::MessageBox::shown()) {
    boxes.push_back({{"title", box.title}, {"message", box.message}});
  }
  return boxes;
}

Json openMessages() {
  Json texts = Json::array();
  for (const auto& box : engine::MessageBox::open()) texts.push_back(box.message);
  return texts;
}

// Adds a node before its children, so the list follows the order of the tree. A hidden overlay is
// not added, but its children are still searched. The node must not be null, which is why
// dialogsShowing tests the scene first.
void collectOverlays(engine::Node* node, std::vector<engine::Node*>& out) {
  if (auto* overlay = dynamic_cast<ShownOverlay*>(node); overlay && overlay->isOverlayShowing()) {
    out.push_back(node);
  }
  for (engine::Node* child : node->getChildren()) collectOverlays(child, out);
}

// Every dialog or overlay showing in the scene, by class name, the one drawn on top first.
Json dialogsShowing(engine::Scene* scene) {
  std::vector<engine::Node*> overlays;
  if (scene) collectOverlays(scene, overlays);
  Json names = Json::array();
  // Walked backwards because later nodes in the tree draw over earlier ones: overlays collected as
  // A, B are reported as B, A.
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) names.push_back(className(**it));
  return names;
}

// The counts come from the store, with the prop type as the slot, and not from the labels on the
// prop bar; dumpBars reports those separately.
Json propCounts() {
  Json counts = Json::object();
  const std::pair<const char*, int> props[] = {{"fireDragon", kPropFireDragon},
                                               {"magicFinger", kPropMagicFinger},
                                               {"magicBrush", kPropMagicBrush},
                                               {"moreChains", kPropMoreChains}};
  for (const auto& [name, type] : props)
    counts[name] = MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type);
  return counts;
}

// A missing label becomes JSON null, which a script can tell from a label whose text is empty.
Json text(const engine::LabelTTF* label) {
  return label ? Json(label->getString()) : Json();
}

void collectTexts(engine::Node* node, Json& out) {
  if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) out.push_back(label->getString());
  for (engine::Node* child : node->getChildren()) collectTexts(child, out);
}

// With no root this is an empty array, not null.
Json allTexts(engine::Node* root) {
  Json texts = Json::array();
  if (root) collectTexts(root, texts);
  return texts;
}

}  // namespace

std::string sceneName(engine::Scene* scene) {
  if (!scene) return "";
  // The game's scenes are layers in a plain scene; the layer is what a script asks about: the
  // lowest child that is the game's own and not a dialog or overlay laid over it.
  for (engine::Node* child : scene->getChildren()) {
    if (dynamic_cast<ShownOverlay*>(child)) continue;
    const std::string name = className(*child);
    // rfind with position 0 can match only at the start, so this is a prefix test: "engine::Layer"
    // is passed over and "GameScene" is returned. If no child qualifies, the scene's own class is
    // the answer.
    if (name.rfind("engine::", 0) != 0) return name;
  }
  return className(*scene);
}

std::string className(const engine::Node& node) {
  // typeid on a reference to a polymorphic object gives the dynamic type, so a GameScene passed as
  // a Node is still named GameScene.
  const char* raw = typeid(node).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it has to be released with free and not delete.
  // The text is copied into the returned string before that happens.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                   std::free);
  // If demangling fails, the raw mangled name is returned instead of an error.
  return status == 0 && demangled ? demangled.get() : raw;
}

// A ball that is not a BaseBall has no crush count to read and reports 0.
Json dumpBall(Ball& ball) {
  auto* counted = dynamic_cast<BaseBall*>(&ball);
  float x = ball.getPositionX(), y = ball.getPositionY();
  // The body is where the ball is; the sprite catches up at the next step.
  if (const b2Body* body = ball.getBody()) {
    // Box2D positions are in world units, and kPtmRatio turns them into points: with a ratio of
    // 32, a body at 2.5 is at 80. Without a body the sprite's position stands.
    x = body->GetPosition().x * kPtmRatio;
    y = body->GetPosition().y * kPtmRatio;
  }
  return {{"type", ball.getBallType()},
          {"colour", ball.getBallcolorType()},
          {"x", rounded(x)},
          {"y", rounded(y)},
          {"crushed", ball.isCrushed()},
          {"crushCount", counted ? counted->getCrushCount() : 0}};
}

Json dumpField(BallsContainer& field) {
  const LevelBean* level = field.getLevel();
  // A field without a level reports level 0.
  Json out = {{"level", level ? level->getLevelNum() : 0},
              {"score", field.getScore()},
              {"chainsLeft", field.getChainsLeft()},
              {"timesLeft", field.getTimesLeft()},
              {"iceLeft", field.getIceLeft()},
              {"goodsLeft", field.getGoodsLeft()},
              {"mascots", field.getMascotCount()},
              {"gems", field.getGemCount()},
              {"plants", field.getPlantCount()},
              {"ballsInWorld", field.getBallsInWorld()},
              {"rewardEggs", field.getRewardEggs()},
              {"eggsEarned", field.getEggsEarned()},
              {"usePropType", field.getUsePropType()},
              {"started", field.isStarted()},
              {"busy", field.isBusy()},
              {"settled", field.isSettled()},
              {"completeShown", field.isCompleteShown()},
              {"gameTouchDisabled", field.isGameTouchDisabled()},
              {"touchActive", field.isTouchActive()},
              {"paused", field.isPaused()}};
  Json balls = Json::array();
  for (const BallRef& ball : field.ballsInBodyOrder()) balls.push_back(dumpBall(*ball));
  out["balls"] = std::move(balls);
  return out;
}

// Both "score" and "props" are present in the result whichever bars exist; a missing bar is null.
Json dumpBars(GameScene& game) {
  Json bars = Json::object();
  if (ChainsAndScoreBar* score = game.getScoreBar()) {
    bars["score"] = {{"chainsAndTime", text(score->getChainsAndTime())},
                     {"chainsAndTimeCount", text(score->getChainsAndTimeCount())},
                     {"scoreLabel", text(score->getScoreLabel())},
                     {"scoreCount", text(score->getScoreCount())},
                     {"texts", allTexts(score)}};
  } else {
    bars["score"] = Json();
  }
  if (PropAndTargetBar* props = game.getPropBar()) {
    bars["props"] = {{"fireDragon", text(props->getFrieDragonCount())},
                     {"magicFinger", text(props->getMagicFingerCount())},
                     {"magicBrush", text(props->getMagicBrushCount())},
                     {"moreChains", text(props->getMoreChainsCount())},
                     {"texts", allTexts(props)}};
  } else {
    bars["props"] = Json();
  }
  return bars;
}

Json dumpState(long frame) {
  // May be null before the first scene; the name is then empty and the dialog list has no entries.
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  Json out = {
      {"ok", true},
      {"frame", frame},
      {"scene", sceneName(scene)},
      {"dialogs", dialogsShowing(scene)},
      {"messages", openMessages()},
      {"messageBoxes", messageBoxes()},
      {"eggs", MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance)},
      {"props", propCounts()}};
  out["title"] = dumpTitle();
  out["setting"] = dumpSetting();
  out["guide"] = GuideLayer::sInstance ? Json{{"page", GuideLayer::sInstance->getPageIndex()}} : Json();
  GameScene* game = runningGameScene();
  out["bars"] = game ? dumpBars(*game) : Json();
  BallsContainer* field = findField(scene);
  out["field"] = field ? dumpField(*field) : Json();
  MapSceneLayer* map = runningMap();
  out["map"] = map ? dumpMap(*map) : Json();
  out["platform"] = dumpPlatform();
  // The focus keys are merged into the top level instead of nested, so one with the same name as
  // an earlier key would overwrite it. The local is needed because items() only refers to its
  // object, and a temporary could be gone before the loop runs.
  const Json focus = dumpFocus();
  for (const auto& [key, value] : focus.items()) out[key] = value;
  return out;
}

}  // namespace headless
