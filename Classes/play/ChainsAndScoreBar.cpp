/*
 * Drives the in-game bar that shows the moves and score labels and a progress fill with three star
 * markers. Loading a layout binds the labels and sprites by name; onNodeLoaded then styles them,
 * derives the star thresholds from where the markers stand, and empties the fill. After that,
 * updateProBarPro turns a progress ratio into the fill's width and the number of stars. Ratios are
 * measured in one unit, the distance from the fill's start to the one-star marker, so the markers'
 * places in the layout decide the two- and three-star limits.
 */
#include "Classes/play/ChainsAndScoreBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Classes/panel/LabelStyle.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/play/ChainsAndScoreBarLoader.h"
#include "Classes/shell/StringValue.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

ChainsAndScoreBar* ChainsAndScoreBar::create() {
  auto* bar = new ChainsAndScoreBar();
  if (bar->init()) {
    bar->autorelease();
    return bar;
  }
  delete bar;
  return nullptr;
}

ChainsAndScoreBar* ChainsAndScoreBar::loadInstance() {
  return loadPanelAs<ChainsAndScoreBar>(kLayoutPath, kClassName, ChainsAndScoreBarLoader::loader());
}

ChainsAndScoreBar::~ChainsAndScoreBar() {
  engine::safeRelease(mChainsAndTime);
  engine::safeRelease(mChainsAndTimeCount);
  engine::safeRelease(mScoreLabel);
  engine::safeRelease(mScoreCount);
  engine::safeRelease(mProBarBg);
  engine::safeRelease(mProBarPro);
  engine::safeRelease(mProBarLow);
  engine::safeRelease(mProBarMiddle);
  engine::safeRelease(mProBarHigh);
}

bool ChainsAndScoreBar::init() {
  return engine::Layer::init();
}

// Minutes are not folded into hours: 125 seconds give 02:05, and 6000 give 100:00, as the two
// digits are a minimum width.
std::string ChainsAndScoreBar::formatTimes(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

// The bar resolves no menu selectors, so each name gets an empty handler.
engine::MenuHandler ChainsAndScoreBar::onResolveMenuItemSelector(engine::Ref*, const std::string&) {
  return {};
}

bool ChainsAndScoreBar::onAssignMember(engine::Ref* target, const std::string& memberName,
                                       engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mChainsAndTime", mChainsAndTime);
  PANEL_BIND_MEMBER("mChainsAndTimeCount", mChainsAndTimeCount);
  PANEL_BIND_MEMBER("mScoreLabel", mScoreLabel);
  PANEL_BIND_MEMBER("mScoreCount", mScoreCount);
  PANEL_BIND_MEMBER("mProBarBg", mProBarBg);
  PANEL_BIND_MEMBER("mProBarPro", mProBarPro);
  PANEL_BIND_MEMBER("mProBarLow", mProBarLow);
  PANEL_BIND_MEMBER("mProBarMiddle", mProBarMiddle);
  PANEL_BIND_MEMBER("mProBarHigh", mProBarHigh);
  return false;
}

// Needs the members bound beforehand. The captions come from the text table here and replace
// whatever string the layout gave them.
void ChainsAndScoreBar::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  LabelStyle::applyStandardShadow(mChainsAndTime);
  LabelStyle::applyStandardShadow(mChainsAndTimeCount);
  LabelStyle::applyStandardShadow(mScoreLabel);
  LabelStyle::applyStandardShadow(mScoreCount);
  if (mChainsAndTime) mChainsAndTime->setString(Texts::kMoves.str());
  if (mScoreLabel) mScoreLabel->setString(Texts::kScore.str());

  // A failure is logged but not fatal: the bar goes on with the thresholds it already had.
  if (!computeThresholds()) {
    engine::logError(
        std::string("layout ") + kLayoutPath +
        ": the progress bar needs mProBarBg, mProBarLow, mProBarMiddle and mProBarHigh, with the "
        "one-star marker right of the fill's start; default star thresholds kept");
  }
  if (mProBarPro && mProBarBg) {
    // Anchored at the middle of its left edge, the fill grows to the right only when its X scale
    // changes; a centred anchor would spread it both ways. Scale 0 starts it empty.
    mProBarPro->setAnchorPoint(engine::Vec2(0, 0.5f));
    mProBarPro->setPosition(mProBarBg->getPosition() + engine::Vec2(kFillStart, 0));
    mProBarPro->setScaleX(0);
  }
}

// Places the star limits in units of d, the one-star marker's distance from the fill's start. With
// markers 100, 150 and 220 points past the start, d is 100 and the limits are 1, 1.5 and 2.2.
// Returns false before changing a limit if a sprite is missing or d is unusable.
bool ChainsAndScoreBar::computeThresholds() {
  if (!mProBarBg || !mProBarLow || !mProBarMiddle || !mProBarHigh) return false;
  // Markers may sit anywhere in the bar's tree; only their place along the frame counts.
  auto xInFrame = [this](engine::Sprite* marker) {
    engine::Node* parent = marker->getParent();
    // Going through world space makes markers under different parents comparable; a marker without
    // a parent has its position taken as a world position.
    const engine::Vec2 world =
        parent ? parent->convertToWorldSpace(marker->getPosition()) : marker->getPosition();
    return mProBarBg->convertToNodeSpace(world).x;
  };
  const float d = xInFrame(mProBarLow) - kFillStart;
  // Written as a negation so that NaN is refused along with zero and negative distances, all of
  // which would spoil the divisions below.
  if (!(d > 0)) return false;
  starThresholdLow = 1.0f;
  starThresholdMiddle = (xInFrame(mProBarMiddle) - kFillStart) / d;
  starThresholdHigh = (xInFrame(mProBarHigh) - kFillStart) / d;
  // The widest fill, in the same unit: it ends kFillEndMargin short of the frame's right edge.
  progressScaleMax = (mProBarBg->getContentSize().width - kFillStart - kFillEndMargin) / d;
  return true;
}

// Each limit belongs to the higher rating. With limits 1, 1.5 and 2.2, a ratio of 0.9 gives no
// star, 1.5 gives two and 2.2 gives three. NaN fails each comparison and gives none. The stars are
// counted even when the fill sprite is missing.
int ChainsAndScoreBar::updateProBarPro(float progressRatio) {
  int stars = 0;
  if (progressRatio >= starThresholdLow && progressRatio < starThresholdMiddle) {
    stars = 1;
  } else if (progressRatio >= starThresholdMiddle && progressRatio < starThresholdHigh) {
    stars = 2;
  } else if (progressRatio >= starThresholdHigh) {
    stars = 3;
  }
  if (mProBarPro) {
    // A level with no one-star score gives 0/0; the fill then stays empty rather than vanish.
    float scale = std::isnan(progressRatio) ? 0.0f : std::min(progressRatio, progressScaleMax);
    // Only the drawn width is limited, not the stars: with a maximum of 2.5, a ratio of 3 draws
    // 2.5 and still earns three stars. A negative ratio draws an empty fill.
    mProBarPro->setScaleX(std::max(scale, 0.0f));
  }
  return stars;
}

void ChainsAndScoreBar::setChainsAndTime(engine::LabelTTF* label) {
  // The destructor releases this member, so it is replaced through safeAssign and not by plain
  // assignment; the setters below do the same.
  engine::safeAssign(mChainsAndTime, label);
}
void ChainsAndScoreBar::setChainsAndTimeCount(engine::LabelTTF* label) {
  engine::safeAssign(mChainsAndTimeCount, label);
}
void ChainsAndScoreBar::setScoreLabel(engine::LabelTTF* label) {
  engine::safeAssign(mScoreLabel, label);
}
void ChainsAndScoreBar::setScoreCount(engine::LabelTTF* label) {
  engine::safeAssign(mScoreCount, label);
}
void ChainsAndScoreBar::setProBarBg(engine::Sprite* sprite) {
  engine::safeAssign(mProBarBg, sprite);
}
void ChainsAndScoreBar::setProBarPro(engine::Sprite* sprite) {
  engine::safeAssign(mProBarPro, sprite);
}
void ChainsAndScoreBar::setProBarLow(engine::Sprite* sprite) {
  engine::safeAssign(mProBarLow, sprite);
}
void ChainsAndScoreBar::setProBarMiddle(engine::Sprite* sprite) {
  engine::safeAssign(mProBarMiddle, sprite);
}
void ChainsAndScoreBar::setProBarHigh(engine::Sprite* sprite) {
  engine::safeAssign(mProBarHigh, sprite);
}
