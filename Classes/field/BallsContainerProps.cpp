// The props on the field: Fire Dragon, More Chains and the count each use takes.
#include "Classes/field/BallsContainer.h"

#include "Classes/field/BallsContainerInternals.h"
#include "Classes/field/BallsContainerListener.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/FieldSeams.h"
#include "Classes/field/FireDragon.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"

using namespace engine;
using namespace field::container;

void BallsContainer::playFireDragon(const Vec2& position) {
  FireDragon::attack(this, position, [this](Node* node, const Vec2& p) { playFireDragonCallBack(node, p); });
  setGameTouchEable(getParent(), false);
  updatePropUseData(kPropFireDragon);
}

void BallsContainer::playFireDragonCallBack(Node*, const Vec2& position) {
  // Collected first: a crush can remove bodies and set neighbours off.
  BallList hit;
  if (world) {
    for (b2Body* b = getWorld()->GetBodyList(); b; b = b->GetNext()) {
      if (b->GetType() == b2_kinematicBody) continue;
      Ball* ball = Ball::fromBody(b);
      if (!ball || !field::isDestructibleType(ball->getBallType())) continue;
      if (ball->getPosition().distance(position) <= FireDragon::kCrushRadius) hit.emplace_back(ball);
    }
  }
  for (const BallRef& ball : hit) score += ball->crush(0);
  if (ballsContainerListener) ballsContainerListener->onUpdateScore(score);
  // The clock kept running during the strike: if it ended the level or began the bonus phase,
  // the player's touch stays off.
  if (!isPlayOver()) setGameTouchEable(getParent(), true);
  AudioManager::playEffect(AudioManager::kEffectCrush);
}

bool BallsContainer::isPlayOver() const {
  if (completeShown) return true;
  return isTimesLevel() && timesLeft <= 0;
}

void BallsContainer::addChainsAndTimes() {
  if (isTimesLevel()) {
    timesLeft += kMoreTimes;
    if (ballsContainerListener) ballsContainerListener->onUpdateTimes(timesLeft);
  } else {
    chainsLeft += kMoreChains;
    if (ballsContainerListener) ballsContainerListener->onUpdateChains(chainsLeft);
  }
  updatePropUseData(kPropMoreChains);
  setGameTouchEable(getParent(), true);
  // Before "Go!" there is no clock yet; starting it here would count the banner's time.
  if (started) schedule([this](float dt) { updateGame(dt); }, kUpdateGameKey, 1.0f);
}

void BallsContainer::updatePropUseData(int type) {
  const int owned = MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type);
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, type, owned - 1);
  // Closing the strip disarms the prop through the game scene.
  const DialogSeam& strip = fieldSeams().useProp;
  if (strip.showing()) strip.close();
  MyAnalytics::use(type);
  NotificationCenter::getInstance()->postNotification(kPropUseNotification);
}
