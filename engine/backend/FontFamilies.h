#pragma once

#include <string>

#include "engine/backend/FontAliases.h"

namespace engine {

// Where font families are looked up. Each platform links one implementation: fontconfig/ on the
// desktop, bundled/ (the fonts shipped with the page, see BundledFonts) in the browser.
// The face of `family` (and `style`, "" for any); invalid when that family is not there.
FontFace findFontFamily(const std::string& family, const std::string& style);
// Hands the lookup's caches back (at exit, so leak checkers see a clean process).
void releaseFontFamilies();

}  // namespace engine
