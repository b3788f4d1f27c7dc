#pragma once

#include <functional>

#include "Classes/panel/DialogSeam.h"

namespace engine {
class Node;
}  // namespace engine

// What the title screen reaches that is built above it: the rate dialog (on the map's side).
// The platform's share, store page and analytics it calls directly. flow/SceneFlow
// fills them at start-up; an empty hook does nothing (the button still clicks). The guide and
// the map come through gameSceneSeams(), which the game scene shares.
struct TitleSeams {
  // The rate dialog over `parent` at `z`, and whether it is showing.
  std::function<void(engine::Node* parent, int z)> showRateDialog;
  DialogSeam rateDialog;
};

// The one set of hooks; tests assign a fresh TitleSeams{} to start clean.
TitleSeams& titleSeams();
