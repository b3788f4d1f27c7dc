/*
 * Maps a prop type to its picture and texts through one fixed table.
 */
#include "Classes/dialogs/PropCatalog.h"

#include "Classes/shell/StringValue.h"

const PropInfo* propInfo(int propType) {
  // Row order is the prop type order. The table is static, so returned pointers stay valid for the
  // whole run.
  static const PropInfo kProps[] = {
      {"prop_fire_dragon.png", &Texts::kPropTitleFireDragon, &Texts::kBuyDescFireDragon,
       &Texts::kBoughtFireDragon, &Texts::kUseDescFireDragon},
      {"prop_magic_finger.png", &Texts::kPropTitleMagicFinger, &Texts::kBuyDescMagicFinger,
       &Texts::kBoughtMagicFinger, &Texts::kUseDescMagicFinger},
      {"prop_magic_brush.png", &Texts::kPropTitleMagicBrush, &Texts::kBuyDescMagicBrush,
       &Texts::kBoughtMagicBrush, &Texts::kUseDescMagicBrush},
      {"prop_chains.png", &Texts::kPropTitleExtraMoves, &Texts::kBuyDescExtraMoves, &Texts::kBoughtExtraMoves,
       &Texts::kUseDescExtraMoves},
  };
  // Types start at 1 and rows at 0: type 4 reads row 3.
  return propType >= 1 && propType <= 4 ? &kProps[propType - 1] : nullptr;
}
