// The level clock, the end of the level and the bonus waves.
#include "Classes/field/BallsContainer.h"

#include "Classes/field/BallsContainerInternals.h"
#include "Classes/field/BallsContainerListener.h"
#include "Classes/field/BonusWave.h"
#include "Classes/field/FieldConstants.h"
#include "Classes/field/rules/LevelGoal.h"
#include "Classes/shell/StringValue.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/LabelTTF.h"

using namespace engine;
using namespace field::container;

void BallsContainer::updateGame(float) {
  if (!level) return;
  int state = LevelGoal::kPlaying;
  if (isTimesLevel()) {
    if (timesLeft == 0) {
      state = iceLeft < 1 && score >= level->getScoreTargets() ? LevelGoal::kWon : LevelGoal::kFailed;
      setGameTouchEable(getParent(), false);
    } else if (timesLeft < 0) {
      state = LevelGoal::kFailed;
    } else {
      --timesLeft;
      if (ballsContainerListener) ballsContainerListener->onUpdateTimes(timesLeft);
    }
  } else if (chainsLeft < 0) {
    state = LevelGoal::kFailed;
  } else {
    const bool reached =
        LevelGoal::isReached(level->getLevelMode(), score, level->getScoreTargets(), iceLeft, goodsLeft);
    if (reached && !completeShown && chainsLeft > 0) {
      setGameTouchEable(getParent(), false);
      completeShown = true;
      showCompleteBanner();
    }
    if (chainsLeft == 0) {
      state = reached ? LevelGoal::kWon : LevelGoal::kFailed;
      if (reached) unschedule(kRewardWaveKey);
    }
  }
  ++idleSeconds;
  if (state != LevelGoal::kPlaying) reportEnd(state);
}

void BallsContainer::reportEnd(int state) {
  if (!gameTouchDisabled) setGameTouchEable(getParent(), false);
  if (!settled) ++gameDelay;
  // The scene pauses the field when it hears of the end; until then every tick asks again.
  if (ballsContainerListener && (gameDelay > kMaxSettleTicks || settled) && !busy) {
    gameDelay = 0;
    isFlag = false;
    ballsContainerListener->onUpdateGameState(state, mascotCount, gemCount, plantCount, iceLeft, score,
                                              eggsEarned);
  }
}

void BallsContainer::showCompleteBanner() {
  LabelTTF* label = bannerLabel(Texts::kLevelCompleted.str(), 60);
  if (!label) {
    completeLevelCallBack(nullptr);
    return;
  }
  const float m = (Director::getInstance()->getVisibleSize().width - field::kFieldWidth) / 2;
  const float width = label->getContentSize().width;
  label->setPosition(Vec2(m + field::kFieldWidth + width / 2, 300));
  addChild(label, field::kZPopup);
  label->runAction(Sequence::create({MoveTo::create(0.2f, Vec2(320, 300)), DelayTime::create(1.5f),
                                     MoveTo::create(0.2f, Vec2(-width / 2 - m, 300)), Hide::create(),
                                     CallFuncN::create([this](Node* n) { completeLevelCallBack(n); }),
                                     RemoveSelf::create()}));
}

void BallsContainer::completeLevelCallBack(Node*) {
  schedule([this](float dt) { updateRewardBalls(dt); }, kRewardWaveKey, kRewardWaveSeconds);
}

void BallsContainer::updateRewardBalls(float) {
  if (!level) return;
  const BonusWave wave = BonusWave::plan(getWorld(), level->getBallsCount());
  bool place = false;
  Vec2 where;
  if (chainsLeft > 0 && wave.picked) {
    where = wave.picked->getPosition();
    place = true;
    wave.picked->destroyBall();
  }
  bool fired = false;
  for (const BallRef& reward : wave.rewards) {
    // The picked ball, one an earlier ball of this wave set off, or one a black hole is taking
    // is gone from play: it is not touched, and costs no move.
    if (reward->isRemoved() || reward->isCrushed()) continue;
    score += reward->crush(0);
    fired = true;
    if (isFlag && chainsLeft > 0) --chainsLeft;
    if (ballsContainerListener) {
      ballsContainerListener->onUpdateScore(score);
      if (!isTimesLevel()) ballsContainerListener->onUpdateChains(chainsLeft);
    }
  }
  if (chainsLeft > 0 && place) {
    addRewardGoods2Container("", BonusWave::rewardTypeFor(chainsLeft), kColorNone, where);
  } else if (chainsLeft > 0 && !fired && level->getBallsCount() <= 0) {
    // A level without a ball count gives the waves nothing to pick: once nothing is left to fire,
    // the moves left can never be spent, so the phase ends and the next tick reports the win.
    chainsLeft = 0;
    if (ballsContainerListener && !isTimesLevel()) ballsContainerListener->onUpdateChains(chainsLeft);
  }
  isFlag = true;
}
