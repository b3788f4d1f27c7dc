/*
 * Builds the Magic Brush page, read from its layout or bare through create(), and gives the base
 * the values that set its prop, tips and forward button.
 */
#include "Classes/guide/GuideMagicFrush.h"

#include "Classes/play/PropAndTargetBarLoader.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/StringValue.h"

// The closing false makes the page answer "nextGuide" and ignore "done".
const GuidePropPage::Values GuideMagicFrush::kValues = {
    kClassName, kLayoutPath, kPropMagicBrush, &Texts::kGuideUseMagicBrush, &Texts::kGuideCancelMagicBrush,
    false};

GuideMagicFrush* GuideMagicFrush::getInstance() {
  return loadPanelAs<GuideMagicFrush>(kLayoutPath, kClassName, GuideMagicFrushLoader::loader(),
                                      {{PropAndTargetBar::kClassName, PropAndTargetBarLoader::loader()}});
}

GuideMagicFrush* GuideMagicFrush::create() {
  return initOrDelete(new GuideMagicFrush());
}
