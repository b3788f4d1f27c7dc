#pragma once

class BallsContainer;
class GameScene;
namespace engine {
class Node;
}  // namespace engine

// Finding the play field: the game scene keeps it somewhere in its tree, and the driver must
// not depend on where.
namespace headless {

// The first BallsContainer in the tree under `root` (depth first, drawing order), or null.
BallsContainer* findField(engine::Node* root);
// The field of the running scene, or null.
BallsContainer* runningField();
// The running field; throws CommandError naming what is missing when there is none.
BallsContainer& requireField();
// The game scene's layer in the running scene, or null.
GameScene* runningGameScene();

}  // namespace headless
