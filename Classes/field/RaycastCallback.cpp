/*
 * Sorts each fixture the ray meets by the node of its body, and passes over bodies without one.
 */
#include "Classes/field/RaycastCallback.h"

#include "Classes/field/FieldConstants.h"

float RaycastCallback::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float) {
  auto* node = reinterpret_cast<engine::Node*>(fixture->GetBody()->GetUserData().pointer);
  if (!node) return 1.0f;
  if (node->getTag() == field::kTagWalls) {
    // Box2D reports the hit in metres; kPtmRatio turns it into field points.
    wallPoints.emplace_back(point.x * kPtmRatio, point.y * kPtmRatio);
  } else if (Ball* ball = Ball::fromNode(node)) {
    if (ball->getBallType() <= 499 && !ball->isCrushed()) balls.emplace_back(ball);
  }
  return 1.0f;
}
