#include "apps/headless/BotListener.h"

#include "Classes/field/BallsContainer.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/shell/MyCCUserDefault.h"

namespace headless {

BotListener::BotListener() = default;

BotListener::~BotListener() {
  detach();
}

void BotListener::attach(BallsContainer* field) {
  detach();
  field_ = field;
  state_ = score_ = stars_ = eggs_ = 0;
  if (!field) return;
  next_ = field->getBallsContainerListener();
  field->setBallsContainerListener(this);
}

void BotListener::detach() {
  if (field_ && field_->getBallsContainerListener() == this) {
    // A field its scene let go of keeps nobody: the scene may be gone by its next frame.
    field_->setBallsContainerListener(field_->getParent() ? next_ : nullptr);
  }
  field_ = nullptr;
  next_ = nullptr;
}

void BotListener::onUpdateScore(int score) {
  score_ = score;
  if (next_) next_->onUpdateScore(score);
}

void BotListener::onUpdateChains(int chainsLeft) {
  if (next_) next_->onUpdateChains(chainsLeft);
}

void BotListener::onUpdateTimes(int timesLeft) {
  if (next_) next_->onUpdateTimes(timesLeft);
}

void BotListener::onUpdateCollectGoods(int mascots, int gems, int plants, const engine::Vec2& where) {
  if (next_) next_->onUpdateCollectGoods(mascots, gems, plants, where);
}

void BotListener::onUpdateGameState(int state, int mascots, int gems, int plants, int iceLeft, int score,
                                    int eggsEarned) {
  // The field asks again every tick until someone pauses it; the first answer is the result.
  if (state_ != 0) return;
  state_ = state;
  score_ = score;
  eggs_ = eggsEarned;
  if (next_) {
    BallsContainerListener* next = next_;
    next->onUpdateGameState(state, mascots, gems, plants, iceLeft, score, eggsEarned);
    // The game scene has just written what it counted.
    stars_ = MyCCUserDefault::getCurrentLevelData().levelStar;
  } else {
    stars_ = starsFor(score);
    if (field_) field_->pause();
  }
}

int BotListener::starsFor(int score) const {
  const LevelBean* level = field_ ? field_->getLevel() : nullptr;
  const int target = level ? level->getScoreTargets() : 0;
  const float ratio =
      target > 0 ? static_cast<float>(score) / static_cast<float>(target) : (score > 0 ? 1.0f : 0.0f);
  if (!bar_) bar_ = ChainsAndScoreBar::loadInstance();
  return bar_ ? bar_->updateProBarPro(ratio) : 0;
}

}  // namespace headless
