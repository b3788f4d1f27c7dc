#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/headless/JsonOut.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

namespace headless {

class Command;
class GameClock;
class InputInjector;

// `press NAME`: finds the visible, enabled menu item whose selector name is NAME in the running
// scene (the topmost when several match), waits until it is on screen and stands still (a
// dialog sliding in),
// and presses it with a real touch at its centre: down, then up a frame later. Priorities and
// swallowing apply as for a player; a press that something above took is an error.
class ButtonPress {
 public:
  // Longest wait for a moving button to come to rest.
  static constexpr long kMaxSettleFrames = 180;

  // Other screens add their own targets: `press WORD ARGS...` asks the finder registered for
  // WORD (e.g. "level" for the map's level buttons) for the node to touch at its centre; null
  // with `error` set when there is none.
  using Finder = std::function<engine::Node*(const Command& command, std::string& error)>;
  static void addFinder(const std::string& word, Finder finder);

  static Json press(const Command& command, GameClock& clock, InputInjector& input);
  // Presses the topmost item named `name` (the `message ok` path too).
  static Json pressItem(const std::string& name, GameClock& clock, InputInjector& input);

  // Every menu item in the running scene that a touch could press now, in drawing order.
  static std::vector<engine::MenuItem*> pressableItems();
  // The selector names of those and of the buttons still sliding in, without repeats, in
  // drawing order.
  static std::vector<std::string> pressableNames();
};

}  // namespace headless
