#pragma once

#include "Classes/panel/PanelLoader.h"
#include "Classes/play/ChainsAndScoreBar.h"

// Makes the top bar's root for the layout reader.
class ChainsAndScoreBarLoader : public PanelLoader<ChainsAndScoreBarLoader, ChainsAndScoreBar> {};
