#pragma once

#include "apps/headless/JsonOut.h"

#include <string>

class Ball;
class BallsContainer;
class GameScene;
namespace engine {
class Node;
class Scene;
}  // namespace engine

// What `dump` reports: the running scene, its dialogs, the message boxes shown so far, the help's
// page while it is up and, when the scene holds a play field, the field's numbers and every ball.
namespace headless {

// The whole state; `frame` is the driver's frame count.
Json dumpState(long frame);
// The node's dynamic class, demangled ("GameScene", "engine::Scene").
std::string className(const engine::Node& node);
// The running scene's class, or its game layer's when it holds one ("GameScene").
std::string sceneName(engine::Scene* scene);
Json dumpField(BallsContainer& field);
// The label texts of the game scene's two bars: the known ones by name, and every text under
// each bar in drawing order.
Json dumpBars(GameScene& game);
// Type, colour, place in field points (from its body), crushed, crushCount.
Json dumpBall(Ball& ball);

}  // namespace headless
