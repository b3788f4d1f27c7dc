#pragma once

#include "apps/headless/JsonOut.h"

#include <string>

class Ball;
class BallsContainer;
namespace engine {
class Node;
}  // namespace engine

// What `dump` reports: the running scene, its dialogs, the message boxes shown so far and,
// when the scene holds a play field, the field's numbers and every ball.
namespace headless {

// The whole state; `frame` is the driver's frame count.
Json dumpState(long frame);
// The node's dynamic class, demangled ("GameScene", "engine::Scene").
std::string className(const engine::Node& node);
Json dumpField(BallsContainer& field);
// Type, colour, place in field points (from its body), crushed, crushCount.
Json dumpBall(Ball& ball);

}  // namespace headless
