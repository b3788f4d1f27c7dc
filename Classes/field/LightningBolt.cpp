/*
 * Holds the ray cast and the bolt picture as stateless helpers; what a cast finds lives in the
 * caller's callback.
 */
#include "Classes/field/LightningBolt.h"

#include "Classes/shell/AnimationManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

void LightningBolt::cast(b2World* world, const BoltGeometry::Segment& s, RaycastCallback& callback) {
  // Box2D asserts on a ray of zero length, so equal ends are turned away here.
  if (!world || s.from == s.to) return;
  world->RayCast(&callback, b2Vec2(s.from.x / kPtmRatio, s.from.y / kPtmRatio),
                 b2Vec2(s.to.x / kPtmRatio, s.to.y / kPtmRatio));
}

std::vector<Vec2> LightningBolt::ballPoints(const RaycastCallback& callback, std::size_t from) {
  std::vector<Vec2> points;
  // After a first cast that found 3 balls, passing 3 gives just the balls added by the next one;
  // an index past the end gives an empty list.
  for (std::size_t i = from; i < callback.balls.size(); ++i)
    points.push_back(callback.balls[i]->getPosition());
  return points;
}

void LightningBolt::show(Node* parent, const Vec2& centre, float length, float rotation, float delay) {
  if (!parent) return;
  Sprite* bolt = Sprite::createWithSpriteFrameName("lightning1.png");
  if (!bolt) return;
  bolt->setAnchorPoint(Vec2(0.5f, 0.5f));
  const float height = bolt->getContentSize().height;
  // A length of 600 on a picture 150 high gives a scale of 4; the check avoids dividing by zero.
  if (height > 0) bolt->setScaleY(length / height);
  bolt->setPosition(centre);
  bolt->setRotation(rotation);
  bolt->setVisible(false);
  parent->addChild(bolt, 100);
  std::vector<FiniteTimeAction*> steps = {DelayTime::create(delay), Show::create()};
  if (Animate* flash =
          AnimationManager::shareAnimationManager()->createAnimate(AnimationManager::kLightning)) {
    steps.push_back(Repeat::create(flash, 2));
  }
  steps.push_back(Hide::create());
  steps.push_back(RemoveSelf::create());  // a spent bolt leaves the field
  bolt->runAction(Sequence::create(steps));
}
