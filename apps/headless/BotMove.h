#pragma once

#include "engine/base/Geometry.h"

class BallsContainer;

namespace headless {

// What the greedy player does next, and where its finger goes (field points).
struct BotMove {
  enum class Kind { None, FireReward, ReleaseGroup };
  Kind kind = Kind::None;
  engine::Vec2 point;
  int size = 0;   // balls in the group (1 for a reward ball)
  int score = 0;  // the balls' own points, the tie-break between groups of one size
};

// The greedy choice on the field as it stands: the first reward ball that a tap sets off, else
// the largest group under the game's link rule (ties by score, then body order), else none.
BotMove chooseGreedyMove(BallsContainer& field);

}  // namespace headless
