#pragma once

#include <functional>
#include <string>

#include "Classes/panel/DialogSeam.h"

class OnClickListener;
class OnMenuCheckedListener;
namespace engine {
class Node;
class Scene;
}  // namespace engine

// The screens the map opens that are still being built beside it (the level detail dialog,
// the store with its buy dialog, the settings panel, the help overlay, the title screen), the
// host's rating page and today's date. flow/SceneFlow fills what exists; an empty hook means
// the screen is not there: never showing, and opening it opens nothing. Each hook gives way to
// a direct call once its screen is in a folder below the map.
struct MapScreens {
  using Dialog = DialogSeam;

  Dialog levelDetail, share, store, buy, setting, guide;

  std::function<void(engine::Node* parent, int z, bool fromMap, OnClickListener* listener)> showLevelDetail;
  std::function<void(engine::Node* parent, int z, OnMenuCheckedListener* listener)> showStore;
  std::function<void(engine::Node* parent, int z, OnMenuCheckedListener* listener)> showSetting;
  std::function<void(engine::Node* parent, int z)> showGuide;
  std::function<engine::Scene*()> createStartScene;
  // The host's store page of the game, where the player rates it.
  std::function<void()> rateApp;
  // The host's answer to "is the player Chinese"; empty: the text language decides.
  std::function<bool()> isChineseUser;
  // Today as "%Y%m%d"; empty: the local date of the system clock.
  std::function<std::string()> today;
};

// The one set of hooks; tests assign a fresh MapScreens{} to start clean.
MapScreens& mapScreens();
