// The desktop's font lookup: fontconfig, by family and style.
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include "engine/backend/FontFamilies.h"

namespace engine {

namespace {
// Set once FcInit() succeeds, so releaseFontFamilies() calls FcFini() only after a start, and a
// second release does nothing.
bool gFontconfigStarted = false;
}  // namespace

FontFace findFontFamily(const std::string& family, const std::string& style) {
  FontFace result;
  if (!FcInit()) return result;
  gFontconfigStarted = true;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!style.empty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  // Both substitutions must run before FcFontMatch(): the first applies the configured rules, such
  // as family aliases, the second fills in properties the request left unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult res = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &res);
  FcPatternDestroy(pattern);
  if (!match) return result;
  // fontconfig always answers with something; only a face of the asked family counts.
  bool familyMatches = false;
  FcChar8* name = nullptr;
  // A font can carry several family names, for instance one per language, so each is compared,
  // ignoring case, until the index runs past the last.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) {
      familyMatches = true;
      break;
    }
  }
  // The string stays owned by the match, so it is read before the match is destroyed.
  FcChar8* file = nullptr;
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    result.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.faceIndex = index;
  }
  FcPatternDestroy(match);
  return result;
}

void releaseFontFamilies() {
  if (gFontconfigStarted) FcFini();
  gFontconfigStarted = false;
}

}  // namespace engine
