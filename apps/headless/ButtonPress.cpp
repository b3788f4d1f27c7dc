#include "apps/headless/ButtonPress.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "apps/headless/Command.h"
#include "apps/headless/CommandError.h"
#include "apps/headless/GameClock.h"
#include "apps/headless/InputInjector.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace headless {

namespace {

std::map<std::string, ButtonPress::Finder>& finders() {
  static std::map<std::string, ButtonPress::Finder> table;
  return table;
}

bool shownOnScreen(const engine::Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

bool pressable(const engine::MenuItem& item) {
  const auto* menu = dynamic_cast<const engine::Menu*>(item.getParent());
  return item.isRunning() && item.isEnabled() && menu && menu->isEnabled() && menu->isTouchEnabled() &&
         shownOnScreen(&item);
}

void collect(engine::Node* node, std::vector<engine::MenuItem*>& out) {
  auto* item = dynamic_cast<engine::MenuItem*>(node);
  if (item && pressable(*item)) out.push_back(item);
  for (engine::Node* child : node->getChildren()) collect(child, out);
}

engine::MenuItem* topmostNamed(const std::string& name) {
  const std::vector<engine::MenuItem*> items = ButtonPress::pressableItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if ((*it)->getSelectorName() == name) return *it;
  }
  return nullptr;
}

engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Size& size = node.getContentSize();
  return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

std::string visibleList() {
  std::string list;
  for (const std::string& name : ButtonPress::pressableNames()) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

// Down at the centre, up a frame later; frames run so far are added to `frames`.
Json touchCentre(engine::Node& node, GameClock& clock, InputInjector& input, long& frames) {
  const engine::Vec2 at = centreOf(node);
  input.touch(InputInjector::Phase::Down, at);
  input.touch(InputInjector::Phase::Up, at);
  frames += 2;
  Json answer = okAnswer();
  answer["x"] = std::round(at.x * 100) / 100;
  answer["y"] = std::round(at.y * 100) / 100;
  answer["frames"] = frames;
  answer["frame"] = clock.elapsedFrames();
  return answer;
}

}  // namespace

void ButtonPress::addFinder(const std::string& word, Finder finder) {
  finders()[word] = std::move(finder);
}

std::vector<engine::MenuItem*> ButtonPress::pressableItems() {
  std::vector<engine::MenuItem*> items;
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) collect(scene, items);
  return items;
}

std::vector<std::string> ButtonPress::pressableNames() {
  std::vector<std::string> names;
  for (engine::MenuItem* item : pressableItems()) {
    const std::string& name = item->getSelectorName();
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

Json ButtonPress::press(const Command& c, GameClock& clock, InputInjector& input) {
  if (c.argCount() == 0)
    throw CommandError("usage: press NAME (a button's selector; visible: " + visibleList() + ")");
  auto finder = finders().find(c.arg(0));
  if (finder == finders().end()) {
    c.expectArgs(1, 1, "press NAME");
    return pressItem(c.arg(0), clock, input);
  }
  std::string error;
  engine::Node* node = finder->second(c, error);
  if (!node) throw CommandError(error.empty() ? "nothing to press for '" + c.restAfter(0) + "'" : error);
  const engine::RefPtr<engine::Node> keep(node);
  long frames = 0;
  Json answer = touchCentre(*node, clock, input, frames);
  answer["pressed"] = c.restAfter(0);
  return answer;
}

Json ButtonPress::pressItem(const std::string& name, GameClock& clock, InputInjector& input) {
  engine::MenuItem* item = topmostNamed(name);
  if (!item) throw CommandError("no visible, enabled button '" + name + "'; visible: " + visibleList());
  // A player waits for a sliding dialog to come to rest before pressing its button.
  long frames = 0;
  for (engine::Vec2 before = centreOf(*item); frames < kMaxSettleFrames; ++frames) {
    clock.frames(1);
    item = topmostNamed(name);
    if (!item) throw CommandError("the button '" + name + "' went away; visible: " + visibleList());
    const engine::Vec2 now = centreOf(*item);
    if (std::fabs(now.x - before.x) < 0.01f && std::fabs(now.y - before.y) < 0.01f) break;
    before = now;
  }
  const engine::RefPtr<engine::MenuItem> keep(item);
  const unsigned activations = item->getActivationCount();
  Json answer = touchCentre(*item, clock, input, frames);
  if (item->getActivationCount() == activations) {
    throw CommandError("the touch on '" + name + "' did not press it: something above it took the touch");
  }
  answer["pressed"] = name;
  return answer;
}

}  // namespace headless
