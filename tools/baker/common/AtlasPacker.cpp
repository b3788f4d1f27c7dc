/*
 * Arranges named frames on one sheet and writes it as a PNG with a plist of their rectangles.
 * Writing first runs the layout, which sorts the entries and fills the placements in the same
 * order, then copies the pictures to their places. The entries stay afterwards, so a later write
 * lays out everything again.
 */
#include "tools/baker/common/AtlasPacker.h"

#include "tools/baker/common/PlistWriter.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace baker {

void AtlasPacker::add(const std::string& frameName, Canvas&& picture) {
  for (Entry& entry : entries_) {
    if (entry.name == frameName) {
      entry.picture = std::move(picture);
      return;
    }
  }
  entries_.push_back({frameName, std::move(picture)});
}

void AtlasPacker::layout() {
  // With the tallest first, neighbours on a shelf have similar heights and waste little space.
  // Names settle ties, and add keeps them unique.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.picture.height() != b.picture.height()) return a.picture.height() > b.picture.height();
    if (a.picture.width() != b.picture.width()) return a.picture.width() > b.picture.width();
    return a.name < b.name;
  });
  long area = 0;
  int widest = 0;
  for (const Entry& entry : entries_) {
    area += long(entry.picture.width() + kPadding) * (entry.picture.height() + kPadding);
    widest = std::max(widest, entry.picture.width() + 2 * kPadding);
  }
  // A power-of-two width near the square root of the area keeps sheets compact.
  int width = 64;
  while (width < widest || long(width) * width < area * 5 / 4) width *= 2;
  // An area of 50000 asks for 62500 square pixels, so the width doubles from 64 to 256 (65536).
  // Above 4096 the sheet grows in height instead, unless a single frame needs more width.
  if (width > 4096) width = std::max(widest, 4096);

  placed_.clear();
  int x = kPadding, y = kPadding, shelfHeight = 0;
  for (const Entry& entry : entries_) {
    const int w = entry.picture.width(), h = entry.picture.height();
    // The right padding must fit as well; if not, a new shelf starts below the tallest frame of
    // this one.
    if (x + w + kPadding > width) {
      x = kPadding;
      y += shelfHeight + kPadding;
      shelfHeight = 0;
    }
    placed_.push_back({entry.name, x, y, w, h});
    x += w + kPadding;
    shelfHeight = std::max(shelfHeight, h);
  }
  sheetWidth_ = width;
  // Rounds the height up to a multiple of 4: 61 becomes 64, and 64 stays 64.
  sheetHeight_ = (y + shelfHeight + kPadding + 3) / 4 * 4;
}

bool AtlasPacker::write(BakeContext& context, const std::string& plistPath, const std::string& usedBy) {
  if (entries_.empty()) {
    std::cerr << "starveil-baker: no frames for " << plistPath << "\n";
    return false;
  }
  layout();
  Canvas sheet(sheetWidth_, sheetHeight_);
  cairo_t* cr = sheet.cr();
  // Copies pixels together with their alpha instead of blending them over the sheet.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  for (size_t i = 0; i < entries_.size(); ++i) {
    // One index serves both lists because layout sorted entries_ before filling placed_.
    const Placed& p = placed_[i];
    cairo_set_source_surface(cr, entries_[i].picture.surface(), p.x, p.y);
    cairo_rectangle(cr, p.x, p.y, p.width, p.height);
    cairo_fill(cr);
  }

  const std::string stem = plistPath.substr(0, plistPath.rfind('.'));
  const std::string pngPath = stem + ".png";
  // The plist names its texture without the folder: "image/ball_all.plist" refers to
  // "ball_all.png".
  const std::string pngName = pngPath.substr(pngPath.rfind('/') + 1);

  // Frames listed by name, so the plist reads the same however the shelves fell.
  std::vector<Placed> byName = placed_;
  std::sort(byName.begin(), byName.end(), [](const Placed& a, const Placed& b) { return a.name < b.name; });
  PlistWriter plist;
  plist.beginDict();
  plist.key("frames");
  plist.beginDict();
  for (const Placed& p : byName) {
    plist.key(p.name);
    plist.beginDict();
    plist.key("frame");
    plist.string("{{" + std::to_string(p.x) + "," + std::to_string(p.y) + "},{" + std::to_string(p.width) +
                 "," + std::to_string(p.height) + "}}");
    plist.key("offset");
    plist.string("{0,0}");
    plist.key("rotated");
    plist.boolean(false);
    plist.key("sourceSize");
    plist.string("{" + std::to_string(p.width) + "," + std::to_string(p.height) + "}");
    plist.endDict();
  }
  plist.endDict();
  plist.key("metadata");
  plist.beginDict();
  plist.key("format");
  plist.integer(2);
  plist.key("textureFileName");
  plist.string(pngName);
  plist.key("size");
  plist.string("{" + std::to_string(sheetWidth_) + "," + std::to_string(sheetHeight_) + "}");
  plist.endDict();
  plist.endDict();

  // The plist is written only if the PNG succeeded.
  return context.writePng(pngPath, sheet.surface(), usedBy) &&
         context.writeText(plistPath, plist.text(), usedBy);
}

}  // namespace baker
