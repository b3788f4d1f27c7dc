#pragma once

#include <functional>

namespace web {

// Runs the Director from the browser's frame callback (emscripten_set_main_loop, at the display's
// rate): one turn a frame while anything moves or changed. While nothing does, the callback stops
// altogether until an event arrives, or a short wait passes for work handed over without one
// (as the window's loop sleeps on events). Nothing is drawn when nothing changed.
class WebMainLoop {
 public:
  // The longest rest without a turn (the window's loop wakes as often).
  static constexpr int kIdleWakeMs = 100;

  // `afterTurn` runs after every turn; `onQuit` once, when the game asks to end. Returns at once:
  // the browser calls back.
  static void start(std::function<void()> afterTurn, std::function<void()> onQuit);
  // Turns run so far and turns that found the loop resting before them (figures for the page).
  static unsigned long turns();
  static unsigned long wakes();
};

}  // namespace web
