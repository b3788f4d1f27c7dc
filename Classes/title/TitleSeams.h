#pragma once

#include <functional>

#include "Classes/panel/DialogSeam.h"

namespace engine {
class Node;
}  // namespace engine

// What the title screen reaches that is built elsewhere: the rate dialog (on the map's side),
// the share and store-page calls of the platform, and the analytics events. flow/SceneFlow
// fills them at start-up; an empty hook does nothing (the button still clicks). The guide and
// the map come through gameSceneSeams(), which the game scene shares.
struct TitleSeams {
  // The share button: WeChat for a Chinese user, else the Facebook wall.
  std::function<void()> share;
  // The store page, for a player who already went to rate once.
  std::function<void()> rateApp;
  // The rate dialog over `parent` at `z`, and whether it is showing.
  std::function<void(engine::Node* parent, int z)> showRateDialog;
  DialogSeam rateDialog;
  // Analytics: the daily award was paid; the player quit from the title.
  std::function<void()> dailyBonus;
  std::function<void()> analyticsEnd;
};

// The one set of hooks; tests assign a fresh TitleSeams{} to start clean.
TitleSeams& titleSeams();
