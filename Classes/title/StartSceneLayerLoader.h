#pragma once

#include "Classes/panel/PanelLoader.h"
#include "Classes/title/StartSceneLayer.h"

// Makes the title layer's root for the layout reader.
class StartSceneLayerLoader : public PanelLoader<StartSceneLayerLoader, StartSceneLayer> {};
