#pragma once

#include "Classes/panel/PanelLoader.h"
#include "Classes/title/SettingLayer.h"

// Makes the settings panel's root for the layout reader.
class SettingLayerLoader : public PanelLoader<SettingLayerLoader, SettingLayer> {};
