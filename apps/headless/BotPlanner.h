#pragma once

#include "apps/headless/BotMove.h"

class BallsContainer;

namespace headless {

// The planning player's choice on the field as it stands. It knows the level's goal: it weighs the
// points of a group or a reward ball against the frozen balls it breaks, the goods it lets down
// (balls taken from beneath a goods item) and the reward ball a big group leaves, by what the
// mode asks for and how many moves or seconds are left. For the few best candidates it looks one
// move ahead on a field where the balls above a removed group have dropped into its place.
// A pure function of the field: the same field gives the same move.
BotMove choosePlannerMove(BallsContainer& field);

}  // namespace headless
