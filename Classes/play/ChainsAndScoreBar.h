#pragma once

#include <string>

#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoadedListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// The game scene's top bar: moves (or time) left, the score, and a progress bar whose three
// star markers, wherever the layout puts them, fix the scores of two and three stars. The scene
// pushes every value in; the bar turns a score ratio into stars for play and for the result.
class ChainsAndScoreBar : public engine::Layer,
                          public engine::SelectorResolver,
                          public engine::MemberAssigner,
                          public engine::NodeLoadedListener {
 public:
  static constexpr const char* kClassName = "ChainsAndScoreBar";
  static constexpr const char* kLayoutPath = "ui/ccb/gamescene_score_chains.ccbi";
  // Where the fill starts inside the frame, and how far short of the frame's end it stops.
  static constexpr float kFillStart = 10;
  static constexpr float kFillEndMargin = 8;

  static ChainsAndScoreBar* create();
  // The bar read from its layout, or null when the file is missing or unreadable.
  static ChainsAndScoreBar* loadInstance();
  ~ChainsAndScoreBar() override;
  bool init() override;

  // "%02d:%02d" of minutes and seconds: 75 -> "01:15".
  static std::string formatTimes(int seconds);

  // Stars (0-3) for a score divided by the level's one-star score; moves the fill to that ratio
  // (no further than the frame allows).
  int updateProBarPro(float progressRatio);

  float getStarThresholdLow() const { return starThresholdLow; }
  float getStarThresholdMiddle() const { return starThresholdMiddle; }
  float getStarThresholdHigh() const { return starThresholdHigh; }
  float getProgressScaleMax() const { return progressScaleMax; }

  engine::LabelTTF* getChainsAndTime() const { return mChainsAndTime; }
  void setChainsAndTime(engine::LabelTTF* label);
  engine::LabelTTF* getChainsAndTimeCount() const { return mChainsAndTimeCount; }
  void setChainsAndTimeCount(engine::LabelTTF* label);
  engine::LabelTTF* getScoreLabel() const { return mScoreLabel; }
  void setScoreLabel(engine::LabelTTF* label);
  engine::LabelTTF* getScoreCount() const { return mScoreCount; }
  void setScoreCount(engine::LabelTTF* label);
  engine::Sprite* getProBarBg() const { return mProBarBg; }
  void setProBarBg(engine::Sprite* sprite);
  engine::Sprite* getProBarPro() const { return mProBarPro; }
  void setProBarPro(engine::Sprite* sprite);
  engine::Sprite* getProBarLow() const { return mProBarLow; }
  void setProBarLow(engine::Sprite* sprite);
  engine::Sprite* getProBarMiddle() const { return mProBarMiddle; }
  void setProBarMiddle(engine::Sprite* sprite);
  engine::Sprite* getProBarHigh() const { return mProBarHigh; }
  void setProBarHigh(engine::Sprite* sprite);

  // Layout roles: no selectors; the nine members; the loaded hook sets texts and thresholds.
  engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target,
                                                const std::string& selectorName) override;
  bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 protected:
  ChainsAndScoreBar() = default;

 private:
  // The markers' x in the frame's space give the thresholds; false when a piece is missing.
  bool computeThresholds();

  engine::LabelTTF* mChainsAndTime = nullptr;
  engine::LabelTTF* mChainsAndTimeCount = nullptr;
  engine::LabelTTF* mScoreLabel = nullptr;
  engine::LabelTTF* mScoreCount = nullptr;
  engine::Sprite* mProBarBg = nullptr;
  engine::Sprite* mProBarPro = nullptr;
  engine::Sprite* mProBarLow = nullptr;
  engine::Sprite* mProBarMiddle = nullptr;
  engine::Sprite* mProBarHigh = nullptr;

  // Until a layout places the markers: the shipped layout's ratios.
  float starThresholdLow = 1.0f;
  float starThresholdMiddle = 1.6f;
  float starThresholdHigh = 2.2f;
  float progressScaleMax = 2.2f;
};
