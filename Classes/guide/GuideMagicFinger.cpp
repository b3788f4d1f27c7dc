/*
 * Supplies the Magic Finger page's layout, prop kind and captions, and creates the page; the chain
 * demonstration itself comes from GuideChainPage.
 */
#include "Classes/guide/GuideMagicFinger.h"

#include "Classes/play/PropAndTargetBarLoader.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"

const GuidePropPage::Values GuideMagicFinger::kValues = {
    kClassName, kLayoutPath, kPropMagicFinger, &Texts::kGuideUseMagicFinger, &Texts::kGuideCancelMagicFinger,
    false};

GuideMagicFinger* GuideMagicFinger::getInstance() {
  // The layout has a prop bar inside it, so the bar's loader goes along with the page's own.
  return loadPanelAs<GuideMagicFinger>(kLayoutPath, kClassName, GuideMagicFingerLoader::loader(),
                                       {{PropAndTargetBar::kClassName, PropAndTargetBarLoader::loader()}});
}

GuideMagicFinger* GuideMagicFinger::create() {
  return initOrDelete(new GuideMagicFinger());
}
