#pragma once

#include "apps/headless/JsonOut.h"

// `store ...`: reads and writes the game's records through MyCCUserDefault, in its three
// addressing forms, so scripts can set up and check saves as the game itself sees them.
namespace headless {

class Command;

// store get NAME SLOT | store set NAME SLOT VALUE | store get-key KEY. NAME "-" is the empty
// name (the slot form, "Game_Setting"); VALUE is the rest of the line.
Json storeCommand(const Command& command);

}  // namespace headless
