// What the desktop shows of the game outside its window: the menu icon at the sizes the icon
// theme asks for. They are installed into the icon theme, not read by the game.

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/baker/BakeContext.h"
#include "tools/baker/BakeUnits.h"
#include "tools/baker/common/Canvas.h"
#include "tools/baker/ui/IconArt.h"

namespace baker {

namespace {

void bakeIcons(BakeContext& context) {
  for (int size : kDesktopIconSizes) {
    Canvas canvas(size, size);
    icon::appIcon(canvas.cr(), size);
    context.writePng("desktop/icon_" + std::to_string(size) + ".png", canvas.surface(),
                     "the desktop menu's icon (installed into the hicolor theme)");
  }
}

}  // namespace

std::vector<BakeUnit> desktopBakeUnits() {
  return {&bakeIcons};
}

}  // namespace baker
