/*
 * Builds the More Chains page, read from its layout or bare, and supplies the steps GuideTapPage
 * leaves open between the ball tap and the hiding of the use tip.
 */
#include "Classes/guide/GuideMoreMoves.h"

#include "Classes/guide/GuideFinger.h"
#include "Classes/play/PropAndTargetBarLoader.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"

const GuidePropPage::Values GuideMoreMoves::kValues = {
    kClassName, kLayoutPath, kPropMoreChains, &Texts::kGuideUseExtraMoves, &Texts::kGuideCancelExtraMoves,
    true};

GuideMoreMoves* GuideMoreMoves::getInstance() {
  return loadPanelAs<GuideMoreMoves>(kLayoutPath, kClassName, GuideMoreMovesLoader::loader(),
                                     {{PropAndTargetBar::kClassName, PropAndTargetBarLoader::loader()}});
}

GuideMoreMoves* GuideMoreMoves::create() {
  return initOrDelete(new GuideMoreMoves());
}

// The strip is already gone here, so this wait only keeps the use tip readable for one more
// second.
std::vector<engine::FiniteTimeAction*> GuideMoreMoves::afterBallTap() {
  return {GuideFinger::wait(kAfterTapSeconds)};
}
