#include "apps/headless/MapCommands.h"

#include <algorithm>
#include <cmath>

#include "Classes/map/LevelItemView.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/play/PlayResources.h"
#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/GameClock.h"
#include "apps/headless/InputInjector.h"
#include "apps/headless/SceneSwitch.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

namespace headless {

namespace {

// A finger moves at most this far per frame, and rests past the scroll view's still time
// before lifting, so a drag moves the map exactly as far as the finger (no glide).
constexpr float kStepPerFrame = 24;
constexpr int kRestFrames = 10;
// The longest wait for the map to stop: 5 * 60 = 300 frames.
constexpr long kSettleFrames = 5 * GameClock::kFramesPerSecond;
// A button counts as in view when its icon is this far inside the view's top and bottom.
constexpr float kViewMargin = 130;

// Also insists on a scroll view, so the helpers that take the returned map can use it without a
// null test.
MapSceneLayer& requireMap() {
  MapSceneLayer* map = runningMap();
  if (!map || !map->getScrollView()) throw CommandError("the map is not the running scene");
  return *map;
}

// The map again after a frame: any frame may have replaced it (the back key, a button), and a
// map held across that frame would be gone. A finger still down is lifted first.
MapSceneLayer& mapAfterFrame(InputInjector* input = nullptr, const engine::Vec2& finger = {}) {
  MapSceneLayer* map = runningMap();
  if (map && map->getScrollView()) return *map;
  if (input) input->touch(InputInjector::Phase::Up, finger);
  throw CommandError("the map went away while the command ran (another scene replaced it)");
}

void runUntilStill(GameClock& clock) {
  clock.runUntil(
      [] {
        MapSceneLayer* map = runningMap();
        return !map || !map->getScrollView() || !map->getScrollView()->isScrolling();
      },
      kSettleFrames);
  mapAfterFrame();
}

// One drag from the middle of the view, the finger moving `dy` points.
void drag(float dy, InputInjector& input, GameClock& clock) {
  engine::ScrollView& view = *requireMap().getScrollView();
  const engine::Vec2 start =
      view.convertToWorldSpace(engine::Vec2(view.getViewSize().width / 2, view.getViewSize().height / 2));
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(dy) / kStepPerFrame)));
  input.touch(InputInjector::Phase::Down, start);
  engine::Vec2 finger = start;
  for (int i = 1; i <= steps; ++i) {
    mapAfterFrame(&input, finger);
    finger = start + engine::Vec2(0, dy * i / steps);
    input.touch(InputInjector::Phase::Move, finger);
  }
  clock.frames(kRestFrames);
  mapAfterFrame(&input, finger);
  input.touch(InputInjector::Phase::Up, finger);
  runUntilStill(clock);
}

// Needs a map with a scroll view; callers check this first.
Json scrollState(MapSceneLayer& map) {
  engine::ScrollView& view = *map.getScrollView();
  return {{"offset", rounded(view.getContentOffset().y)},
          {"minOffset", rounded(view.minContainerOffset().y)},
          {"viewHeight", rounded(view.getViewSize().height)}};
}

// The icon's centre in the view's space.
engine::Vec2 iconInView(MapSceneLayer& map, LevelItemView& button) {
  engine::Sprite* icon = button.getIcon();
  // The centre is given in the icon's own space, so it goes through world space to take in the
  // map's scrolling. A button without an icon is located by its own origin.
  const engine::Vec2 centre = icon ? icon->convertToWorldSpace(engine::Vec2(
                                         icon->getContentSize().width / 2, icon->getContentSize().height / 2))
                                   : button.convertToWorldSpace(engine::Vec2::zero());
  return map.getScrollView()->convertToNodeSpace(centre);
}

}  // namespace

MapSceneLayer* runningMap() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* map = dynamic_cast<MapSceneLayer*>(child)) return map;
  }
  return nullptr;
}

Json openMapCommand(const Command& c, GameClock& clock) {
  c.expectArgs(0, 0, "map");
  PlayResources::ensureLoaded();
  showScene(MapSceneLayer::createScene(), "the map");
  clock.frames(1);
  if (!runningMap()) throw CommandError("the map scene could not be built (see the log)");
  Json answer = okAnswer();
  answer["scene"] = MapSceneLayer::kClassName;
  answer["frame"] = clock.elapsedFrames();
  return answer;
}

Json scrollCommand(const Command& c, InputInjector& input, GameClock& clock) {
  c.expectArgs(1, 1, "scroll DY");
  const float dy = static_cast<float>(c.numberArg(0, "DY", -100000, 100000));
  requireMap();
  drag(dy, input, clock);
  Json answer = okAnswer();
  answer["scroll"] = scrollState(mapAfterFrame());
  answer["frame"] = clock.elapsedFrames();
  return answer;
}

engine::Node* levelToPress(const Command& c, InputInjector& input, GameClock& clock, std::string& error) {
  try {
    c.expectArgs(2, 2, "press level N");
    const int level = static_cast<int>(c.integerArg(1, "N", 1, 100000));
    LevelItemView* button = requireMap().levelButton(level);
    if (!button) throw CommandError("the map has no button for level " + std::to_string(level));
    engine::RefPtr<LevelItemView> keep(button);
    runUntilStill(clock);
    // Drags of at most half a screen until the icon is well inside the view.
    for (int tries = 0; tries < 200; ++tries) {
      MapSceneLayer& map = mapAfterFrame();
      const float height = map.getScrollView()->getViewSize().height;
      const float y = iconInView(map, *button).y;
      if (y >= kViewMargin && y <= height - kViewMargin) break;
      const float dy = std::max(-height / 2, std::min(height / 2, height / 2 - y));
      const float before = map.getScrollView()->getContentOffset().y;
      drag(dy, input, clock);
      if (mapAfterFrame().getScrollView()->getContentOffset().y == before) break;  // at an end of the map
    }
    if (!button->isRunning()) throw CommandError("the map went away while the command ran");
    return button->getIcon();
  } catch (const CommandError& e) {
    error = e.what();
    return nullptr;
  }
}

Json dumpMap(MapSceneLayer& map) {
  Json levels = Json::array();
  for (int level = 1; level <= MapSceneLayer::kLevelCount; ++level) {
    LevelItemView* button = map.levelButton(level);
    // Levels without a button are left out, so readers must go by the level member and not by the
    // position in the array.
    if (!button) continue;
    levels.push_back({{"level", level},
                      {"lock", static_cast<int>(button->getLook())},
                      {"stars", button->getStarsShown()},
                      {"breathing", button->isBreathing()}});
  }
  // Stays JSON null when the map has no ship, so the member is present in every dump.
  Json ship;
  if (engine::Sprite* s = map.getShip()) {
    ship = {{"level", map.getShipLevel()},
            {"x", rounded(s->getPositionX())},
            {"y", rounded(s->getPositionY())},
            {"sailing", map.isSailing()}};
  }
  Json out = {{"levels", std::move(levels)}, {"ship", ship}, {"dialogOpen", map.isDialogOpen()}};
  // Added only when there is a scroll view, because this function can be given a map that did not
  // pass the check the commands use.
  if (map.getScrollView()) out["scroll"] = scrollState(map);
  return out;
}

}  // namespace headless
