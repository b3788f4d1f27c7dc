#pragma once

#include "Classes/map/MapSceneLayer.h"
#include "Classes/panel/PanelLoader.h"

// Makes the map layer for its layout.
class MapSceneLayerLoader : public PanelLoader<MapSceneLayerLoader, MapSceneLayer> {};
