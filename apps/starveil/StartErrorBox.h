#pragma once

#include <string>

// Why the window game does not start, in a box titled "Starveil": a game started from a menu has
// no terminal to read. The box waits for its OK, and the game ends after it.
void showStartErrorBox(const std::string& message);
