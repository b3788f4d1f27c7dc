#include "Classes/flow/SceneFlow.h"

#include "Classes/field/FieldSeams.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/map/MapScreens.h"
#include "Classes/play/GameSceneSeams.h"

void SceneFlow::install() {
  // Start from clean hooks, so a second install (a test, a restart) never keeps a stale one.
  gameSceneSeams() = GameSceneSeams{};
  fieldSeams() = FieldSeams{};
  mapScreens() = MapScreens{};
  gameSceneSeams().createMapScene = [] { return MapSceneLayer::createScene(); };
}
