/*
 * Turns a folder's font manifest into a list of faces and answers family and style queries from
 * it. load parses the manifest into a local list and swaps it in only once the whole of it has
 * passed the checks, so find sees either a complete list or an empty one. find scores the entries
 * in memory and touches the disk only for the winner. Until a load has succeeded, find returns an
 * invalid face.
 */
#include "engine/backend/BundledFonts.h"

#include <strings.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

bool sameText(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool isRegularStyle(const std::string& style) {
  return style.empty() || sameText(style, "Regular") || sameText(style, "Book") || sameText(style, "Roman");
}

bool isReadable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

}  // namespace

BundledFonts& BundledFonts::instance() {
  static BundledFonts fonts;
  return fonts;
}

bool BundledFonts::load(const std::string& folder) {
  // Emptied before anything can fail, so a failed reload does not leave the previous folder's
  // fonts behind.
  entries_.clear();
  loaded_ = false;
  const std::string path = folder + "/" + kManifest;
  std::string text;
  if (!readFileBytes(path, text)) {
    logError("font list not found: " + path);
    return false;
  }
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto fonts = doc.is_object() ? doc.find("fonts") : doc.end();
  if (!doc.is_object() || fonts == doc.end() || !fonts->is_array()) {
    logError("font list is malformed: " + path);
    return false;
  }
  std::vector<Entry> entries;
  for (const auto& item : *fonts) {
    const auto family = item.is_object() ? item.find("family") : item.end();
    const auto file = item.is_object() ? item.find("file") : item.end();
    // One bad item rejects the whole manifest. A file name with a slash is bad too, which keeps
    // entry paths directly inside the folder.
    if (!item.is_object() || family == item.end() || !family->is_string() || file == item.end() ||
        !file->is_string() || file->get<std::string>().find('/') != std::string::npos) {
      logError("font list is malformed: " + path);
      return false;
    }
    Entry entry;
    entry.family = family->get<std::string>();
    entry.path = folder + "/" + file->get<std::string>();
    // Optional fields of the wrong type are ignored and keep their defaults, unlike family and
    // file.
    if (auto style = item.find("style"); style != item.end() && style->is_string()) entry.style = *style;
    if (auto face = item.find("face"); face != item.end() && face->is_number_integer()) entry.face = *face;
    entries.push_back(std::move(entry));
  }
  entries_ = std::move(entries);
  loaded_ = true;
  return true;
}

FontFace BundledFonts::find(const std::string& family, const std::string& style) const {
  // As fontconfig does for a family it has: the asked style, else the regular face, else any.
  const Entry* best = nullptr;
  int bestScore = 0;
  for (const Entry& entry : entries_) {
    if (!sameText(entry.family, family)) continue;
    const int score = !style.empty() && sameText(entry.style, style) ? 3
                      : isRegularStyle(entry.style)                  ? 2
                                                                     : 1;
    // The strict comparison keeps the first listed entry among equal scores. Asked for "Bold" with
    // Light, Regular and Bold listed, the best score goes 1, 2, 3; without a Bold entry it stops
    // at Regular.
    if (score > bestScore) {
      best = &entry;
      bestScore = score;
    }
  }
  if (!best || !isReadable(best->path)) return FontFace();
  return FontFace{best->path, best->face};
}

}  // namespace engine
