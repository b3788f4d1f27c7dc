/*
 * Resolves the font names a text style carries to font files, through a replaceable table of
 * aliases with a default and a CJK entry. A load parses into local copies and commits them
 * together, dropping the cached lookups and raising the generation so that holders of older
 * measurements can notice. Lookups walk an entry's families in order until one is found, and
 * remember the outcome per family and style. Missing fonts are logged once per name until the
 * table changes.
 */
#include "engine/backend/FontAliases.h"

#include <sys/stat.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/backend/FontFamilies.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string baseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FontAliases& FontAliases::instance() {
  static FontAliases aliases;
  return aliases;
}

FontAliases::FontAliases() {
  reset();
}

// Hands the font lookup's caches back at exit so leak checkers see a clean process.
FontAliases::~FontAliases() {
  releaseFontFamilies();
}

void FontAliases::reset() {
  aliases_.clear();
  default_ = Entry{{"DejaVu Sans"}, "", -1};
  cjk_ = Entry{{"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC"}, "", 0};
  loaded_ = false;
  // The generation only goes up, even on a reset, so a measurement cache that compares it sees the
  // change.
  ++generation_;
  resolved_.clear();
  warned_.clear();
}

bool FontAliases::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logError("font alias table not found: " + path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return loadFromString(text.str(), path);
}

bool FontAliases::loadFromString(const std::string& json, const std::string& sourceName) {
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    logError("font alias table is not a JSON object: " + sourceName);
    return false;
  }
  bool ok = true;
  // Fills a local entry and assigns it at the end, so a node that fails halfway leaves the target
  // as it was.
  auto readEntry = [&](const nlohmann::json& node, Entry& entry) {
    if (!node.is_object()) return false;
    auto families = node.find("families");
    if (families == node.end() || !families->is_array() || families->empty()) return false;
    Entry parsed;
    for (const auto& f : *families) {
      if (!f.is_string()) return false;
      parsed.families.push_back(f.get<std::string>());
    }
    auto style = node.find("style");
    if (style != node.end() && style->is_string()) parsed.style = style->get<std::string>();
    auto face = node.find("face");
    if (face != node.end() && face->is_number_integer()) parsed.face = face->get<int>();
    entry = parsed;
    return true;
  };
  std::map<std::string, Entry> aliases;
  // These start from the current table, so a document without "default" or "cjk" keeps the entries
  // in force. The aliases start empty and are replaced as a whole, even when the document has
  // none.
  Entry def = default_, cjk = cjk_;
  if (auto it = doc.find("aliases"); it != doc.end()) {
    if (!it->is_object())
      ok = false;
    else
      for (auto a = it->begin(); a != it->end() && ok; ++a) ok = readEntry(a.value(), aliases[a.key()]);
  }
  if (auto it = doc.find("default"); ok && it != doc.end()) ok = readEntry(*it, def);
  if (auto it = doc.find("cjk"); ok && it != doc.end()) ok = readEntry(*it, cjk);
  if (!ok) {
    logError("font alias table is malformed: " + sourceName);
    return false;
  }
  aliases_ = std::move(aliases);
  default_ = def;
  cjk_ = cjk;
  resolved_.clear();
  warned_.clear();
  loaded_ = true;
  ++generation_;
  return true;
}

FontFace FontAliases::findFamily(const std::string& family, const std::string& style) {
  return findFontFamily(family, style);
}

FontFace FontAliases::lookup(const Entry& entry) {
  for (const std::string& family : entry.families) {
    const std::string key = family + "\n" + entry.style;
    auto it = resolved_.find(key);
    // Invalid results are stored as well, so an absent family is searched for once and not on each
    // call, until the table is replaced.
    FontFace face = it != resolved_.end() ? it->second : (resolved_[key] = findFamily(family, entry.style));
    if (face.valid()) {
      // The override goes on the returned copy, not into the cache: two entries may name the same
      // family and style with different face numbers, and the key does not hold that number.
      if (entry.face >= 0) face.faceIndex = entry.face;
      return face;
    }
  }
  return FontFace();
}

FontFace FontAliases::resolve(const std::string& fontName) {
  auto it = aliases_.find(fontName);
  if (it == aliases_.end()) {
    // A name found through the search paths arrives as a full path; its file name still counts.
    const std::string base = baseName(fontName);
    // Several aliases may share a file name; the first in the map's sorted key order wins.
    for (auto a = aliases_.begin(); a != aliases_.end() && it == aliases_.end(); ++a)
      if (baseName(a->first) == base) it = a;
  }
  // An alias takes precedence over a file of the same name. When none of its families is found,
  // control goes on to the default font, without trying the name as a file.
  if (it != aliases_.end()) {
    FontFace face = lookup(it->second);
    if (face.valid()) return face;
  } else if (isRegularFile(fontName)) {
    return FontFace{fontName, 0};
  }
  // No name at all is a label that has not been given its font yet: the default is what it asks for.
  if (!fontName.empty() && !warned_[fontName]) {
    warned_[fontName] = true;
    logInfo("font " + fontName + " has no installed face; using the default font");
  }
  FontFace face = lookup(default_);
  // The key starts with a newline to keep it apart from ordinary font names, which share this map.
  if (!face.valid() && !warned_["\n default"]) {
    warned_["\n default"] = true;
    logError("default font family is not installed: " + default_.families.front());
  }
  return face;
}

FontFace FontAliases::cjkFace() {
  FontFace face = lookup(cjk_);
  if (!face.valid() && !warned_["\n cjk"]) {
    warned_["\n cjk"] = true;
    logError("no CJK font is installed (wanted " + cjk_.families.front() + ")");
  }
  return face;
}

}  // namespace engine
