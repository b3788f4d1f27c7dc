// The finger: selection, chains and crushing.
#include "Classes/field/BallsContainer.h"

#include <algorithm>
#include <cmath>

#include "Classes/field/BallsContainerInternals.h"
#include "Classes/field/BallsContainerListener.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/GB2ShapeCache.h"
#include "Classes/field/rules/BallGroupFinder.h"
#include "Classes/field/rules/ChainRule.h"
#include "Classes/field/rules/RewardTable.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Touch.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace field::container;

// Crushes nothing: it grows sel outwards from frontier, adding each ball that isChains accepts as
// a neighbour and lighting it up. Both onTouchBegan and onTouchMoved use it to show the group a
// release would take.
void BallsContainer::crushBalls(BallList& sel, const BallList& frontier) {
  std::vector<Ball*> chosen, start, all;
  for (const BallRef& b : sel) chosen.push_back(b.get());
  for (const BallRef& b : frontier) start.push_back(b.get());
  // The search works on bare pointers, so this list has to stay in scope until grow returns to
  // keep their balls alive.
  const BallList everyBall = ballsInBodyOrder();
  for (const BallRef& b : everyBall) all.push_back(b.get());
  const int mode = usePropType;
  BallGroupFinder<Ball*>::grow(
      chosen, start, all, [mode](Ball* f, Ball* c) { return f->isChains(c, mode); },
      [&sel](Ball* c) {
        sel.emplace_back(c);
        c->setCheckBallEffect(true);
      });
}

// Joins two neighbours of a hand-drawn chain twice over: a stretched line sprite for the eye and a
// ChainLink in the physics world. A ball without a body cannot be linked, so nothing is made for
// it.
void BallsContainer::chainsBalls(Ball* earlier, Ball* later) {
  if (!earlier || !later || !earlier->getBody() || !later->getBody()) return;
  const Vec2 from = earlier->getPosition(), to = later->getPosition();
  const float d = from.distance(to);
  // The angle is taken from the vertical, x before y, hence the 90 subtracted below: a ball
  // straight to the right gives 90 degrees and a rotation of 0, one straight above gives 0 and a
  // rotation of -90.
  const float theta = std::atan2(to.x - from.x, to.y - from.y);
  if (Sprite* line = Sprite::createWithSpriteFrameName("line1.png")) {
    line->setAnchorPoint(Vec2(0, 0.5f));
    line->setRotation(theta * field::kRadToDeg - 90);
    line->setPosition(from);
    const float width = line->getContentSize().width;
    if (width > 0) line->setScaleX(d / width);
    if (Animate* animate =
            AnimationManager::shareAnimationManager()->createAnimate(AnimationManager::kChains)) {
      line->runAction(RepeatForever::create(animate));
    }
    addChild(line);
    chainLines.emplace_back(line);
    line->setAnchorPoint(GB2ShapeCache::sharedGB2ShapeCache()->anchorPointForShape("line1"));
  }
  joints.push_back(ChainLink::create(*getWorld(), earlier->getBody(), later->getBody(), [](b2Body* body) {
    GB2ShapeCache::sharedGB2ShapeCache()->addFixturesToBody(body, "line1");
  }));
}

bool BallsContainer::onTouchBegan(Touch* touch) {
  if (isAncestorHidden()) return false;
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  if (!insideField(p)) return false;
  if (touchActive) return false;
  // Set only after the checks above, so a refused landing does not block the next one. It stays
  // set until the touch ends or is cancelled.
  touchActive = true;
  // The prop armed when the finger lands rules the whole landing: More Chains disarms itself as
  // it is applied, and is applied once however many balls lie under the finger.
  const int prop = usePropType;
  bool moreChainsApplied = false;
  for (const BallRef& ball : ballsAt(p)) {
    // Added before the link test, so that a ball that cannot link can still be hit by a release on
    // it.
    selection.push_back(ball);
    if (!ball->isEableLink()) continue;
    if (prop == kPropMagicFinger) {
      fingerColour = ball->getBallcolorType();
    } else if (prop == kPropMoreChains) {
      if (!moreChainsApplied) addChainsAndTimes();
      moreChainsApplied = true;
    } else if (prop == kPropNone) {
      crushBalls(selection, {ball});
      // The search lights up the balls it adds; the one it started from is lit here, and a ball on
      // its own stays unlit.
      if (selection.size() > 1) ball->setCheckBallEffect(true);
    }
    AudioManager::playEffect(AudioManager::kEffectChains);
  }
  // A landing on an empty spot is taken too: the selection stays empty, moves are ignored and the
  // release crushes nothing.
  return true;
}

void BallsContainer::onTouchMoved(Touch* touch) {
  const Vec2 p = convertToNodeSpace(touch->getLocation());
  if (!insideField(p) || selection.empty()) return;
  for (const BallRef& b : ballsAt(p)) {
    if (selection.empty()) return;
    const auto inSelection = [this](Ball* x) {
      return std::any_of(selection.begin(), selection.end(), [x](const BallRef& r) { return r.get() == x; });
    };
    if (usePropType == kPropNone) {
      if (inSelection(b.get())) continue;
      // Sliding moves the highlighted group; it never merges groups.
      clearCovers();
      selection.assign(1, b);
      crushBalls(selection, {b});
      if (selection.size() > 1) b->setCheckBallEffect(true);
      continue;
    }
    // The strike follows the finger, so just the ball touched last is kept as its centre.
    if (usePropType == kPropFireDragon) {
      selection.assign(1, b);
      continue;
    }
    Ball* last = selection.back().get();
    // True when the finger slides back one step: with A, B, C chained, returning to B makes C and
    // its link removable.
    const bool isPrevious = selection.size() >= 2 && selection[selection.size() - 2].get() == b.get();
    switch (ChainRule::next(usePropType, selection.size(), last->isChains(b.get(), usePropType), isPrevious,
                            inSelection(b.get()))) {
      case ChainRule::Step::BackTrack:
        selection.pop_back();
        removeLastLink();
        AudioManager::playEffect(AudioManager::kEffectChains);
        return;
      case ChainRule::Step::Extend:
        chainsBalls(last, b.get());
        selection.push_back(b);
        AudioManager::playEffect(AudioManager::kEffectChains);
        break;
      // Ignore drops the rest of this move, while Refuse skips this ball alone and tries the next
      // one under the finger.
      case ChainRule::Step::Ignore:
        return;
      case ChainRule::Step::Refuse:
        break;
    }
  }
}

void BallsContainer::onTouchEnded(Touch*) {
  // Links go before the crushes: Box2D destroys a body's joints along with it, so a link taken
  // down after its balls could reach for joints already gone.
  for (ChainLink& link : joints) link.destroy(*world);
  joints.clear();
  // Crushes may remove balls from the selection; work on a copy that keeps them alive.
  const BallList released = selection;
  const std::size_t n = released.size();
  if (n == 1) {
    Ball* ball = released.front().get();
    if (usePropType == kPropFireDragon) {
      // A strike costs no move; its points are added later, in playFireDragonCallBack.
      playFireDragon(ball->getPosition());
      --goodsCountdown;
      idleSeconds = 0;
    } else if (ball->isClickCrush()) {
      score += ball->crush(0);
      --chainsLeft;
      ++movesMade;
      --goodsCountdown;
      idleSeconds = 0;
    }
    markBusy();
  } else if (n >= 2) {
    std::vector<int> types;
    for (const BallRef& b : released) types.push_back(b->getBallType());
    Ball* place = released[RewardTable::rewardIndex(types)].get();
    // Colour and place are read before the loop below crushes this ball with the others.
    const int rewardColour = place->getBallcolorType();
    const Vec2 rewardPlace = place->getPosition();
    for (const BallRef& b : released) {
      b->setCheckBallEffect(false);
      score += b->crush(0);
    }
    if (usePropType == kPropNone) {
      const int reward = RewardTable::rewardTypeFor(n);
      if (reward != 0) {
        const std::string name =
            reward == kBallTypeBomb && validColour(rewardColour) ? names[rewardColour] : "";
        // A bomb needs a picture name for its colour, so a group whose colour is outside the valid
        // range earns none. Other rewards are placed with an empty name.
        if (reward != kBallTypeBomb || !name.empty())
          addRewardGoods2Container(name, reward, rewardColour, rewardPlace);
      }
      --chainsLeft;
      ++movesMade;
    } else {
      fingerColour = -1;
      // The prop is paid for here, on the release of two or more balls, so a single ball or a
      // cancelled touch uses none up.
      if (usePropType == kPropMagicFinger || usePropType == kPropMagicBrush) updatePropUseData(usePropType);
    }
    --goodsCountdown;
    idleSeconds = 0;
    AudioManager::playEffect(AudioManager::kEffectCrush);
    markBusy();
  }
  if (goodsCountdown < 0 && level && level->getGoodsRate() == 0) {
    dropCollectGoods();
    // Gives 2 to 4. The drop needs a count below zero, so the next one comes after three to five
    // more counted releases.
    goodsCountdown = 2 + static_cast<int>(Random::below(3));
  }
  for (const auto& line : chainLines) line->removeFromParentAndCleanup(true);
  chainLines.clear();
  joints.clear();
  selection.clear();
  if (ballsContainerListener) {
    ballsContainerListener->onUpdateScore(score);
  }
  if (!isTimesLevel() && chainsLeft >= 0) {
    if (ballsContainerListener) ballsContainerListener->onUpdateChains(chainsLeft);
    // With the last move spent the finger is shut out, and the next updateGame tick decides
    // between won and failed.
    if (chainsLeft == 0) setContainerTouchEable(false);
  }
  touchActive = false;
}

void BallsContainer::onTouchCancelled(Touch*) {
  // The finger went away (the game left the screen, a dialog took the keys' cursor): nothing
  // is crushed, and what the touch drew goes with it, links and highlights alike.
  clearCovers();
  clearChain();
  selection.clear();
  fingerColour = -1;
  touchActive = false;
}
