#pragma once

#include <string>

class BallsContainer;

namespace headless {

class GameClock;

// Opens a level for the bot and hands back its play field. The game scene through `level N`
// first; while the driver cannot open that yet, the field alone in a bare scene (the way the
// game scene places it), so the bot plays either way. Null with `error` set on failure.
BallsContainer* openBotLevel(int level, GameClock& clock, std::string& path, std::string& error);

}  // namespace headless
