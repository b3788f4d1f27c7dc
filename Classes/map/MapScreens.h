#pragma once

#include <functional>

#include "Classes/panel/DialogSeam.h"

class OnMenuCheckedListener;
namespace engine {
class Node;
}  // namespace engine

// The two screens the map opens that are still being built beside it: the prop store and the
// help overlay. flow/SceneFlow fills them once they exist; an empty hook means the screen is
// not there: never showing, and opening it opens nothing. Each gives way to a direct call as
// soon as its class is in a folder below the map.
struct MapScreens {
  using Dialog = DialogSeam;

  Dialog store, guide;

  std::function<void(engine::Node* parent, int z, OnMenuCheckedListener* listener)> showStore;
  std::function<void(engine::Node* parent, int z)> showGuide;
};

// The one set of hooks; tests assign a fresh MapScreens{} to start clean.
MapScreens& mapScreens();
