#pragma once

#include <string>
#include <vector>

#include "engine/backend/FontAliases.h"

namespace engine {

// Fonts shipped with the program in one folder, for a platform without a font service (the
// browser). The folder's fonts.json names each file's family and style:
//   { "fonts": [ { "family": "Comfortaa", "style": "Bold", "file": "Comfortaa-Bold.ttf", "face": 0 } ] }
// ("face" is optional, 0 by default.) Families and styles compare without regard to case; a
// style the family lacks gives its regular face, else its first, as fontconfig would.
class BundledFonts {
 public:
  static constexpr const char* kManifest = "fonts.json";

  static BundledFonts& instance();

  // Reads the folder's manifest; false (and one log line naming the file) when it is missing or
  // malformed, and then no family is found. A listed file that is absent counts as not there.
  bool load(const std::string& folder);
  bool isLoaded() const { return loaded_; }
  // The face of the family (and style); invalid when the folder has none.
  FontFace find(const std::string& family, const std::string& style) const;

 private:
  struct Entry {
    std::string family, style, path;
    int face = 0;
  };
  std::vector<Entry> entries_;
  bool loaded_ = false;
};

}  // namespace engine
