#pragma once

#include "Classes/map/LevelItemView.h"
#include "Classes/panel/PanelLoader.h"

// Makes a level button for the map's layout.
class LevelItemViewLoader : public PanelLoader<LevelItemViewLoader, LevelItemView> {};
