#pragma once

#include <string>

// The window game's log file: its lines go to standard error and to
// $XDG_STATE_HOME/starveil/starveil.log (~/.local/state/starveil/ by default), where a player can
// find them after the terminal is gone. The previous run's log is kept as starveil.log.old.
std::string gameStateDirectory();
// Opens the log for this run; false (and standard error only) when the folder cannot be made.
bool openGameLog();
