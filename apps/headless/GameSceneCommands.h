#pragma once

#include "apps/headless/JsonOut.h"

// Script commands that act on the game scene as its own buttons do. Each throws CommandError
// when there is no game scene or an argument is wrong.
namespace headless {

class Command;

// prop N: presses prop button N (1 fire dragon, 2 magic finger, 3 magic brush, 4 more chains)
// as the prop bar does, so an owned prop is armed and one not owned opens the offer; prop 0
// disarms as the use-prop strip's cancel does.
Json propCommand(const Command& command);

}  // namespace headless
