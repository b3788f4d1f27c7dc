#pragma once

#include "apps/headless/JsonOut.h"

#include "engine/base/Geometry.h"

class BallsContainer;

// The play field's test hooks and adders as script commands. Each needs a field in the running
// scene and throws CommandError when there is none or an argument is wrong.
namespace headless {

class Command;

// gravity X Y: the field world's gravity in m/s² (the field starts at 0 -10); wakes every
// body so resting balls feel the change.
Json gravityCommand(const Command& command);
// add normal|ice|expand|reward|goods|pet|blackhole ...: one ball through the field's adder.
Json addCommand(const Command& command);
// clear: removes every ball of the field.
Json clearCommand(const Command& command);
// A field point as a design point (where a finger must touch the screen to hit it).
engine::Vec2 fieldPointToDesign(BallsContainer& field, const engine::Vec2& fieldPoint);

}  // namespace headless
