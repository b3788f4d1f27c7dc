// The browser's font lookup: only the fonts shipped with the page (no fontconfig there).
#include "engine/backend/BundledFonts.h"
#include "engine/backend/FontFamilies.h"

namespace engine {

FontFace findFontFamily(const std::string& family, const std::string& style) {
  return BundledFonts::instance().find(family, style);
}

void releaseFontFamilies() {}

}  // namespace engine
