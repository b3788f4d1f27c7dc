// The page's window into the game, for web/test.py: the driver's state dump, plus where on the
// canvas each button, video button, map level and the greedy player's next bead are, so the
// browser test plays through real clicks on the canvas and reads what happened.
#include <emscripten.h>

#include <string>

#include "Classes/field/BallsContainer.h"
#include "Classes/map/LevelItemView.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/platform/AdsVideoButton.h"
#include "apps/headless/BotMove.h"
#include "apps/headless/ButtonPress.h"
#include "apps/headless/FieldLocator.h"
#include "apps/headless/InputInjector.h"
#include "apps/headless/JsonOut.h"
#include "apps/headless/MapCommands.h"
#include "apps/headless/StateDump.h"
#include "apps/web/WebMainLoop.h"
#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/DemoVideoOverlay.h"

namespace {

using headless::Json;

// A node's centre as a canvas pixel (origin top-left).
Json pixelOf(const engine::Node& node) {
  // Half the content size is the centre in the node's own coordinates, so the node's scale and its
  // parents' positions come in with the conversion to world space.
  const engine::Size& size = node.getContentSize();
  const engine::Vec2 p = headless::InputInjector::windowPixelFor(
      node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
  return {{"x", headless::rounded(p.x)}, {"y", headless::rounded(p.y)}};
}

Json buttons() {
  Json out = Json::array();
  for (engine::MenuItem* item : headless::ButtonPress::pressableItems()) {
    Json entry = pixelOf(*item);
    entry["name"] = item->getSelectorName();
    out.push_back(std::move(entry));
  }
  return out;
}

// Walks the whole tree below `node`, parents before children. A video button without an icon adds
// no entry, but its children are still searched.
void collectVideoButtons(engine::Node* node, Json& out) {
  if (auto* video = dynamic_cast<AdsVideoButton*>(node); video && video->getVideoIcon()) {
    Json entry = pixelOf(*video->getVideoIcon());
    entry["name"] = "video";
    out.push_back(std::move(entry));
  }
  for (engine::Node* child : node->getChildren()) collectVideoButtons(child, out);
}

// What a finger can touch besides the menus: the rewarded-video buttons and the demo video's
// close button.
Json touchTargets() {
  Json out = Json::array();
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
    collectVideoButtons(scene, out);
  // The overlay is asked for directly rather than looked for in the scene, and is null-checked
  // because there may be none.
  if (host::DemoVideoOverlay* overlay = host::DemoVideoOverlay::current();
      overlay && overlay->getCloseButton()) {
    Json entry = pixelOf(*overlay->getCloseButton());
    entry["name"] = "videoClose";
    out.push_back(std::move(entry));
  }
  return out;
}

// An empty array when no map is running. Levels without a button or icon are left out, so a reader
// must go by "level" and not by the position in the array.
Json mapLevels() {
  Json out = Json::array();
  MapSceneLayer* map = headless::runningMap();
  if (!map) return out;
  for (int level = 1; level <= MapSceneLayer::kLevelCount; ++level) {
    LevelItemView* button = map->levelButton(level);
    if (!button || !button->getIcon()) continue;
    Json entry = pixelOf(*button->getIcon());
    entry["level"] = level;
    out.push_back(std::move(entry));
  }
  return out;
}

// An empty Json, not an object, when no field is running or the player finds no move. The move's
// point is in the field's coordinates, so it takes the same way to a canvas pixel as the nodes
// above.
Json greedyMove() {
  BallsContainer* field = headless::runningField();
  if (!field) return Json();
  const headless::BotMove move = headless::chooseGreedyMove(*field);
  if (move.kind == headless::BotMove::Kind::None) return Json();
  const engine::Vec2 p = headless::InputInjector::windowPixelFor(field->convertToWorldSpace(move.point));
  return {{"x", headless::rounded(p.x)}, {"y", headless::rounded(p.y)}, {"size", move.size}};
}

}  // namespace

// Called from the page's JavaScript: extern "C" keeps the name plain and KEEPALIVE stops the
// linker from dropping a function that no C++ code calls.
extern "C" EMSCRIPTEN_KEEPALIVE const char* starveil_probe() {
  // Static so that the returned pointer outlives the call. The next call overwrites the text, so
  // the page must copy it first.
  static std::string text;
  engine::Director* director = engine::Director::getInstance();
  // The state dump is the base object and the page's own keys are added to it; a key of the same
  // name in the dump would be replaced.
  Json out = headless::dumpState(static_cast<long>(director->getTotalFrames()));
  const engine::Size frame = director->getFrameSize();
  // The frame size lets the reader scale the pixel positions below when the canvas is shown at
  // another size.
  out["canvas"] = {{"width", frame.width}, {"height", frame.height}};
  // Turns of the loop, ticks and drawn frames are counted apart, so a test can tell a loop that
  // rests from one that runs without drawing.
  out["loop"] = {{"turns", web::WebMainLoop::turns()},
                 {"wakes", web::WebMainLoop::wakes()},
                 {"ticked", director->getTotalFrames()},
                 {"drawn", director->getDrawnFrames()}};
  out["buttons"] = buttons();
  out["targets"] = touchTargets();
  out["mapLevels"] = mapLevels();
  out["move"] = greedyMove();
  text = headless::toLine(out);
  return text.c_str();
}
