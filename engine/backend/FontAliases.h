#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// An installed font face: a file and the face inside it (.ttc collections hold several).
struct FontFace {
  std::string path;
  int faceIndex = 0;
  bool valid() const { return !path.empty(); }
};

// Maps the font file names the game asks for ("fonts/Marker Felt.ttf") to installed free fonts,
// found by family name (FontFamilies.h: through fontconfig on the desktop, in the fonts shipped
// with the page in a browser). The table comes from resources/fonts/aliases.json:
//   { "aliases": { "<name>": { "families": ["Comfortaa"], "style": "Bold" } },
//     "default": { "families": ["DejaVu Sans"] },
//     "cjk":     { "families": ["WenQuanYi Micro Hei"], "face": 0 } }
// "style" and "face" are optional. Without a table, every name uses the built-in default and
// CJK families. A family counts only when it is really there (fontconfig's best match for an
// unknown family is some other font), so the next family in the list is tried instead.
class FontAliases {
 public:
  static FontAliases& instance();

  // Replaces the table; false (and one log line naming the file) when it is missing or malformed,
  // in which case the table stays as it was.
  bool loadFile(const std::string& path);
  bool loadFromString(const std::string& json, const std::string& sourceName);
  bool isLoaded() const { return loaded_; }
  // Counts the table's replacements: what was measured with an older table is stale.
  unsigned generation() const { return generation_; }
  // Back to the built-in table (tests).
  void reset();

  // The face for a font name: its alias; else the name itself when it is an existing font file;
  // else the default face (with one log line per unknown name). Invalid only when not even the
  // default family is installed.
  FontFace resolve(const std::string& fontName);
  // The face used whenever a text holds CJK characters.
  FontFace cjkFace();

  // The installed file for a family (and style, "" for any); invalid when the family is absent.
  static FontFace findFamily(const std::string& family, const std::string& style = "");

 private:
  struct Entry {
    std::vector<std::string> families;
    std::string style;
    int face = -1;  // -1: what the lookup says
  };

  FontAliases();
  ~FontAliases();
  FontFace lookup(const Entry& entry);

  std::map<std::string, Entry> aliases_;
  Entry default_;
  Entry cjk_;
  bool loaded_ = false;
  unsigned generation_ = 0;
  std::map<std::string, FontFace> resolved_;
  std::map<std::string, bool> warned_;
};

}  // namespace engine
