/*
 * Gives a reward ball two ways to go: swallowed after a delay without points, or crushed together
 * with the balls it hits.
 */
#include "Classes/field/RewardGoods.h"

#include "Classes/shell/AnimationManager.h"
#include "engine/actions/Actions.h"

using namespace engine;

void RewardGoods::suckedRewardGoods(float delay) {
  // Set before the wait, so crushAndHit returns 0 for a ball that is already being swallowed.
  crushed = true;
  runAction(Sequence::create(
      {DelayTime::create(delay), CallFuncN::create([this](Node* n) { suckedRewardGoodsCallBack(n); })}));
}

void RewardGoods::suckedRewardGoodsCallBack(Node*) {
  destroyBall();
}

int RewardGoods::crushAndHit(float delay, float hitDelay) {
  if (crushed || isRemoved()) return 0;
  Ball::crush(delay);
  int points = ballScore;
  // Collected before destroyBall, while this ball is still in place.
  const BallList hits = getAssociateBall();
  runEffect(delay);
  destroyBall();
  for (const BallRef& hit : hits) {
    // Skips this ball if the list holds it, as it has been dealt with above.
    if (hit.get() != this) points += hit->crush(hitDelay);
  }
  return points;
}

void RewardGoods::addOverlay(const std::string& frameName, int animationId) {
  Sprite* overlay = addCentred(frameName, 1, kInvalidTag);
  if (!overlay) return;
  if (Animate* animate = AnimationManager::shareAnimationManager()->createAnimate(animationId)) {
    overlay->runAction(RepeatForever::create(animate));
  }
}
