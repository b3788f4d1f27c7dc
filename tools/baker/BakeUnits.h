#pragma once

#include "tools/baker/BakeContext.h"

#include <string>
#include <vector>

namespace baker {

// The field's pictures, sheets, shapes, containers and particles (tools/baker/field/).
std::vector<BakeUnit> fieldBakeUnits();
// Buttons, panels, star signs, map pictures and share pictures (tools/baker/ui/).
std::vector<BakeUnit> uiBakeUnits();
// The synthesised sound effects and music (tools/baker/sound/).
std::vector<BakeUnit> soundBakeUnits();
// The desktop menu's icon at every size the install puts into the icon theme (tools/baker/ui/).
inline constexpr int kDesktopIconSizes[] = {48, 64, 128, 256};
std::vector<BakeUnit> desktopBakeUnits();

// Every unit, in bake order.
std::vector<BakeUnit> allBakeUnits();

// Extra Markdown for docs/assets.md (tables a level writer needs), from the field units.
std::string fieldDocNotes();

}  // namespace baker
