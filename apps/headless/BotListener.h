#pragma once

#include "Classes/field/BallsContainerListener.h"
#include "engine/base/Ref.h"

class BallsContainer;
class ChainsAndScoreBar;

namespace headless {

// Sits between the play field and whoever listened to it before (the game scene, or nobody on
// a bare field): passes every report on unchanged and keeps the end of the level for the bot.
class BotListener : public BallsContainerListener {
 public:
  BotListener();
  ~BotListener() override;
  BotListener(const BotListener&) = delete;
  BotListener& operator=(const BotListener&) = delete;

  // Puts itself in front of the field's listener; detach() puts the old one back.
  void attach(BallsContainer* field);
  void detach();

  // 0 while the level runs, then 1 (failed) or 2 (won) as the field reported it.
  int state() const { return state_; }
  int score() const { return score_; }
  int stars() const { return stars_; }
  int eggsEarned() const { return eggs_; }

  void onUpdateScore(int score) override;
  void onUpdateChains(int chainsLeft) override;
  void onUpdateTimes(int timesLeft) override;
  void onUpdateCollectGoods(int mascots, int gems, int plants, const engine::Vec2& where) override;
  void onUpdateGameState(int state, int mascots, int gems, int plants, int iceLeft, int score,
                         int eggsEarned) override;

  // Stars as the score bar counts them, for a field no game scene records.
  int starsFor(int score) const;

 private:
  engine::RefPtr<BallsContainer> field_;
  BallsContainerListener* next_ = nullptr;
  mutable engine::RefPtr<ChainsAndScoreBar> bar_;
  int state_ = 0;
  int score_ = 0;
  int stars_ = 0;
  int eggs_ = 0;
};

}  // namespace headless
