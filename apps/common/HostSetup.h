#pragma once

#include "apps/common/CommandLine.h"

// Registers the desktop host with the bridge and hands the game its analytics key, after the
// options have set the data folder and the language. `openLinks`: the window may open links.
void installDesktopHost(const GameOptions& options, bool openLinks);
// Writes what the host still holds (analytics lines) and unregisters it; at the end of a run.
void uninstallDesktopHost();
