/*
 * Holds what the level file says about one level: its ball supply, drop area, goals, limits and
 * pre-placed balls. LevelXmlParse makes a record, calls a setter for each property it meets and
 * then files the record under its level number. The setters store what they get without checking
 * it, so the bounds on counts and colours are kept by the parser.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/levels/BallBean.h"
#include "engine/base/Ref.h"

// Beans of one list; each entry holds one reference, so a list keeps its beans alive.
using BallBeanList = std::vector<engine::RefPtr<BallBean>>;

// One level's definition, read-only once the level file is parsed.
class LevelBean : public engine::Ref {
 public:
  // Public because the parser creates records directly and takes over their first reference
  // instead of using create().
  LevelBean() = default;
  // An autoreleased record with the defaults.
  static LevelBean* create();

  // Taken from the levelName of the group around the level, so all levels of a group share it.
  virtual const std::string& getLevelHoroscopeName() const { return levelHoroscopeName_; }
  virtual void setLevelHoroscopeName(const std::string& v) { levelHoroscopeName_ = v; }
  // The key of the parsed dictionary: of two levels with the same number, the later one stays.
  virtual int getLevelNum() const { return levelNum_; }
  virtual void setLevelNum(int v) { levelNum_ = v; }
  virtual const std::string& getLevelMode() const { return levelMode_; }
  virtual void setLevelMode(const std::string& v) { levelMode_ = v; }
  // Returned as a copy, so changing the result leaves the level as it is. The parser admits 0 to
  // kColorCount - 1, keeps repeats, and refuses a level with a positive ballsCount and no colours.
  virtual std::vector<int> getBallsColorType() const { return ballsColorType_; }
  virtual void setBallsColorType(std::vector<int> v) { ballsColorType_ = std::move(v); }
  virtual int getBallsCount() const { return ballsCount_; }
  virtual void setBallsCount(int v) { ballsCount_ = v; }
  virtual const std::string& getLevelMap() const { return levelMap_; }
  virtual void setLevelMap(const std::string& v) { levelMap_ = v; }
  // Exactly three entries when set: mascots, gems, plants.
  virtual std::vector<int> getCollectGoodsCount() const { return collectGoodsCount_; }
  // Set together with the collect list: counts of 2, 0 and 1 come with three beans, two mascots
  // and one plant.
  virtual void setCollectGoodsCount(std::vector<int> v) { collectGoodsCount_ = std::move(v); }
  virtual int getGoodsRate() const { return goodsRate_; }
  virtual void setGoodsRate(int v) { goodsRate_ = v; }
  virtual int getDropHeight() const { return dropHeight_; }
  virtual void setDropHeight(int v) { dropHeight_ = v; }
  // The parser sets both ends or neither, so a range never mixes a file value with a default.
  virtual int getMaxDropRange() const { return maxDropRange_; }
  virtual void setMaxDropRange(int v) { maxDropRange_ = v; }
  virtual int getMinDropRange() const { return minDropRange_; }
  virtual void setMinDropRange(int v) { minDropRange_ = v; }
  virtual int getScoreTargets() const { return scoreTargets_; }
  virtual void setScoreTargets(int v) { scoreTargets_ = v; }
  virtual int getLimitChains() const { return limitChains_; }
  virtual void setLimitChains(int v) { limitChains_ = v; }
  virtual int getLimitTimes() const { return limitTimes_; }
  virtual void setLimitTimes(int v) { limitTimes_ = v; }
  // Counted from the placed balls of type kBallTypeDragonEgg, not read from a property of its own.
  virtual int getRewardEggs() const { return rewardEggs_; }
  virtual void setRewardEggs(int v) { rewardEggs_ = v; }
  // The parser sorts placed balls by type: 100-199 default, 200-202 ice, 300-399 expand, 400-499
  // reward. A ball of type 305 thus lands in the expand list.
  virtual const BallBeanList& getIceBalls() const { return iceBalls_; }
  virtual void setIceBalls(BallBeanList v) { iceBalls_ = std::move(v); }
  virtual const BallBeanList& getExpandBalls() const { return expandBalls_; }
  virtual void setExpandBalls(BallBeanList v) { expandBalls_ = std::move(v); }
  virtual const BallBeanList& getDefaultBalls() const { return defaultBalls_; }
  virtual void setDefaultBalls(BallBeanList v) { defaultBalls_ = std::move(v); }
  virtual const BallBeanList& getRewardGoods() const { return rewardGoods_; }
  virtual void setRewardGoods(BallBeanList v) { rewardGoods_ = std::move(v); }
  // Made from the goods counts, not from placed balls, so its beans sit at (0, 0) without a
  // colour.
  virtual const BallBeanList& getCollectGoods() const { return collectGoods_; }
  virtual void setCollectGoods(BallBeanList v) { collectGoods_ = std::move(v); }
  // Holds two kinds, kBallTypePetLovely and kBallTypePetEvil; a bean's ballType tells them apart.
  virtual const BallBeanList& getPetBalls() const { return petBalls_; }
  virtual void setPetBalls(BallBeanList v) { petBalls_ = std::move(v); }
  virtual const BallBeanList& getBlackHoles() const { return blackHoles_; }
  virtual void setBlackHoles(BallBeanList v) { blackHoles_ = std::move(v); }

  // Defaults of a level without "dropRange" / "dropHeight": the range is deliberately empty
  // (minimum above maximum) so a missing element is easy to spot.
  static constexpr int kDefaultDropHeight = 580;
  static constexpr int kDefaultMinDropRange = 640;
  static constexpr int kDefaultMaxDropRange = 0;

 private:
  // These starting values are what a level keeps for a property its file omits or leaves without
  // text.
  std::string levelHoroscopeName_;
  int levelNum_ = 0;
  std::string levelMode_;
  std::vector<int> ballsColorType_;
  int ballsCount_ = 0;
  std::string levelMap_;
  std::vector<int> collectGoodsCount_;
  int goodsRate_ = 0;
  int dropHeight_ = kDefaultDropHeight;
  int maxDropRange_ = kDefaultMaxDropRange;
  int minDropRange_ = kDefaultMinDropRange;
  int scoreTargets_ = 0;
  int limitChains_ = 0;
  int limitTimes_ = 0;
  int rewardEggs_ = 0;
  BallBeanList iceBalls_;
  BallBeanList expandBalls_;
  BallBeanList defaultBalls_;
  BallBeanList rewardGoods_;
  BallBeanList collectGoods_;
  BallBeanList petBalls_;
  BallBeanList blackHoles_;
};
