#pragma once

#include <array>

#include "Classes/field/Ball.h"
#include "Classes/shell/GameConstants.h"
#include "engine/base/Geometry.h"

class BallsContainer;

namespace headless {

// What the greedy player does next, and where its finger goes (field points).
struct BotMove {
  enum class Kind { None, FireReward, ReleaseGroup, Prop };
  Kind kind = Kind::None;
  engine::Vec2 point;
  int size = 0;          // balls in the group (1 for a reward ball), or balls a prop should crush
  int score = 0;         // the balls' own points, the tie-break between groups of one size
  int prop = kPropNone;  // with Kind::Prop: the prop to press before touching
  // Magic Finger / Magic Brush: the balls to drag through, in order (the first is touched down).
  BallList chain;
};

// The player's stock of each prop, indexed by prop type (slot 0 unused).
using PropStock = std::array<int, kPropCount + 1>;

// The greedy choice on the field as it stands: the first reward ball that a tap sets off, else
// the largest group under the game's link rule (ties by score, then body order), else none.
BotMove chooseGreedyMove(BallsContainer& field);

// The prop worth pressing before `greedy`, from what is owned, or a move of Kind::None:
// More Chains on the last move (or the last 5 s) with the goal not met; else, unless a reward ball
// is ready, Magic Finger or Magic Brush when its chain beats the best group by 3 balls, or the
// Fire Dragon when the best group is under 3 and its blast crushes more (the most balls wins,
// ties in that order). Deterministic: body order breaks every remaining tie.
BotMove choosePropMove(BallsContainer& field, const BotMove& greedy, const PropStock& owned);

// Where a finger hits the ball: its body's origin, the same place the dump reports.
engine::Vec2 ballPoint(const Ball& ball);
// A ball still in play: not removed, not being crushed, with a body.
bool ballInPlay(Ball* ball);
// A touch outside the field's rectangle never reaches the field (refills still falling in).
bool touchablePoint(const engine::Vec2& p);

}  // namespace headless
