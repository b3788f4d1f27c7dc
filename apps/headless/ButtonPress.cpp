/*
 * Finds something to press in the running scene and touches its centre through the input injector.
 * A press first asks the table of registered finders; a word not in it is taken as a button's
 * selector name, looked up by walking the scene tree. Buttons are awaited until they rest, and
 * their activation count tells whether the touch got through. Game frames pass during all this, so
 * nodes are held by reference and looked up again.
 */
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

// Built on first use, so the table exists however early a finder is registered.
std::map<std::string, ButtonPress::Finder>& finders() {
  static std::map<std::string, ButtonPress::Finder> table;
  return table;
}

// One hidden ancestor is enough to hide the node, so the walk goes up to the root.
bool shownOnScreen(const engine::Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// A 100 x 40 node gives the local point (50, 20), which is then converted to world space.
engine::Vec2 centreOf(const engine::Node& node) {
  const engine::Size& size = node.getContentSize();
  return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Where a finger can reach: the visible part of the design area.
bool onScreen(const engine::Vec2& point) {
  const engine::Director* director = engine::Director::getInstance();
  const engine::Vec2& origin = director->getVisibleOrigin();
  const engine::Size& size = director->getVisibleSize();
  return point.x >= origin.x && point.y >= origin.y && point.x <= origin.x + size.width &&
         point.y <= origin.y + size.height;
}

// A touch could press it now; with `reachable` false, also while it is still off screen (its
// dialog sliding in).
bool pressable(const engine::MenuItem& item, bool reachable = true) {
  // Only an item that is a direct child of a menu counts, and that menu must itself be enabled and
  // taking touches.
  const auto* menu = dynamic_cast<const engine::Menu*>(item.getParent());
  return item.isRunning() && item.isEnabled() && menu && menu->isEnabled() && menu->isTouchEnabled() &&
         shownOnScreen(&item) && (!reachable || onScreen(centreOf(item)));
}

// A parent is listed before its children and siblings keep their order. topmostNamed relies on
// this when it reads the list backwards.
void collect(engine::Node* node, bool reachable, std::vector<engine::MenuItem*>& out) {
  auto* item = dynamic_cast<engine::MenuItem*>(node);
  if (item && pressable(*item, reachable)) out.push_back(item);
  for (engine::Node* child : node->getChildren()) collect(child, reachable, out);
}

std::vector<engine::MenuItem*> itemsInScene(bool reachable) {
  std::vector<engine::MenuItem*> items;
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
    collect(scene, reachable, items);
  return items;
}

engine::MenuItem* topmostNamed(const std::string& name, bool reachable = true) {
  const std::vector<engine::MenuItem*> items = itemsInScene(reachable);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if ((*it)->getSelectorName() == name) return *it;
  }
  return nullptr;
}

std::string visibleList() {
  std::string list;
  for (const std::string& name : ButtonPress::pressableNames()) list += (list.empty() ? "" : ", ") + name;
  return list.empty() ? "none" : list;
}

// Down at the centre, up a frame later; frames run so far are added to `frames`.
Json touchCentre(engine::Node& node, GameClock& clock, InputInjector& input, long& frames) {
  // Taken once, so the finger lifts where it went down even if the node moves in the frame
  // between.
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
  return itemsInScene(true);
}

std::vector<std::string> ButtonPress::pressableNames() {
  std::vector<std::string> names;
  // Buttons of a dialog still sliding in count: the player sees them coming.
  for (engine::MenuItem* item : itemsInScene(false)) {
    const std::string& name = item->getSelectorName();
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

Json ButtonPress::press(const Command& c, GameClock& clock, InputInjector& input) {
  if (c.argCount() == 0)
    throw CommandError("usage: press NAME (a button's selector; visible: " + visibleList() + ")");
  // A registered word wins over a button with the same selector name.
  auto finder = finders().find(c.arg(0));
  if (finder == finders().end()) {
    // Checked only here, because a finder reads its own arguments and may take more than one.
    c.expectArgs(1, 1, "press NAME");
    return pressItem(c.arg(0), clock, input);
  }
  std::string error;
  engine::Node* node = finder->second(c, error);
  if (!node) throw CommandError(error.empty() ? "nothing to press for '" + c.restAfter(0) + "'" : error);
  // The touch runs frames in which the scene may drop the node, so a reference is held until the
  // answer is built.
  const engine::RefPtr<engine::Node> keep(node);
  long frames = 0;
  Json answer = touchCentre(*node, clock, input, frames);
  answer["pressed"] = c.restAfter(0);
  return answer;
}

Json ButtonPress::pressItem(const std::string& name, GameClock& clock, InputInjector& input) {
  // Off-screen buttons count here, so a name that matches nothing fails at once instead of after
  // the whole settling wait.
  if (!topmostNamed(name, false)) {
    throw CommandError("no visible, enabled button '" + name + "'; visible: " + visibleList());
  }
  // A player waits for a dialog to slide in and come to rest before pressing its button.
  long frames = 0;
  engine::MenuItem* item = topmostNamed(name);
  // Rest means that the same item is topmost in two successive frames and its centre moved less
  // than 0.01 on both axes. An item that slides into reach during a frame therefore needs at least
  // one more. If the limit runs out while the item is on screen but moving, it is pressed where it
  // is.
  for (engine::Vec2 before = item ? centreOf(*item) : engine::Vec2(); frames < kMaxSettleFrames; ++frames) {
    clock.frames(1);
    engine::MenuItem* now = topmostNamed(name);
    const bool still = now && item == now && std::fabs(centreOf(*now).x - before.x) < 0.01f &&
                       std::fabs(centreOf(*now).y - before.y) < 0.01f;
    item = now;
    if (item) before = centreOf(*item);
    if (still) break;
  }
  if (!item) throw CommandError("the button '" + name + "' never came on screen; visible: " + visibleList());
  const engine::RefPtr<engine::MenuItem> keep(item);
  // Read before the touch: an unchanged count afterwards is the sign that the item was not
  // activated.
  const unsigned activations = item->getActivationCount();
  Json answer = touchCentre(*item, clock, input, frames);
  if (item->getActivationCount() == activations) {
    throw CommandError("the touch on '" + name + "' did not press it: something above it took the touch");
  }
  answer["pressed"] = name;
  return answer;
}

}  // namespace headless
