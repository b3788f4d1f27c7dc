#pragma once

#include "Classes/panel/PanelLoader.h"
#include "Classes/play/PropAndTargetBar.h"

// Makes the bottom bar's root for the layout reader (the game scene and the prop guides).
class PropAndTargetBarLoader : public PanelLoader<PropAndTargetBarLoader, PropAndTargetBar> {};
