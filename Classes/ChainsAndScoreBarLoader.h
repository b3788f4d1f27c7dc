#pragma once

#include "Classes/ChainsAndScoreBar.h"
#include "Classes/PanelLoader.h"

// Makes the top bar's root for the layout reader.
class ChainsAndScoreBarLoader : public PanelLoader<ChainsAndScoreBarLoader, ChainsAndScoreBar> {};
