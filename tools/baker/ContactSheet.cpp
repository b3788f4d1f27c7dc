/*
 * Lays baked pictures out as labelled thumbnails on numbered PNG pages. Rendering goes through the
 * sorted records twice: first the atlas plists, whose frames become one section per sheet, then
 * the PNGs that are left, grouped by folder. The first pass has to come first because it collects
 * the sheet pictures the second one skips. The page writer then fills rows from left to right,
 * saves a page when the next one begins, and saves the last one when it finishes.
 */
#include "tools/baker/ContactSheet.h"

#include "tools/baker/common/Canvas.h"
#include "tools/baker/common/Paint.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace baker {

namespace {

// Page layout in pixels: kLabel is the height kept under a thumbnail for its two lines of text,
// kTitle the height a heading takes up.
constexpr int kPageWidth = 1600;
constexpr int kPageHeight = 1100;
constexpr int kMargin = 16;
constexpr int kLabel = 30;
constexpr int kTitle = 44;

// One thumbnail. The frames of an atlas share a single loaded sheet, which lives as long as an
// item still points to it.
struct Item {
  std::string label;
  std::shared_ptr<Canvas> source;  // the whole picture (a sheet or a standalone PNG)
  int x = 0, y = 0, w = 0, h = 0;  // the part to show
};

struct Section {
  std::string title;
  std::vector<Item> items;
};

struct FrameRect {
  std::string name;
  int x, y, w, h;
};

// A file that cannot be opened gives an empty text, which readAtlas then turns down.
std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives the text between the first opening mark and the next closing mark after it, or an empty
// string if either is missing.
std::string between(const std::string& line, const std::string& open, const std::string& close) {
  const size_t a = line.find(open);
  if (a == std::string::npos) return {};
  const size_t b = line.find(close, a + open.size());
  if (b == std::string::npos) return {};
  return line.substr(a + open.size(), b - a - open.size());
}

// Reads back the frames of an atlas plist as the baker writes it (one element per line).
bool readAtlas(const std::string& text, std::vector<FrameRect>& frames, std::string& texture) {
  if (text.find("<key>frames</key>") == std::string::npos) return false;
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The bound i + 3 keeps the look-ahead inside the list. A frame shows as a key line, a dict line
  // and the frame key in a row, with its rectangle on the fourth line.
  for (size_t i = 0; i + 3 < lines.size(); ++i) {
    if (lines[i].find("<key>") != std::string::npos && lines[i + 1].find("<dict>") != std::string::npos &&
        lines[i + 2].find("<key>frame</key>") != std::string::npos) {
      FrameRect f{between(lines[i], "<key>", "</key>"), 0, 0, 0, 0};
      const std::string rect = between(lines[i + 3], "<string>", "</string>");
      // "{{2,2},{64,48}}" gives x 2, y 2, w 64 and h 48; a text that does not yield all four
      // numbers adds no frame.
      if (std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w, &f.h) == 4) frames.push_back(f);
    }
    if (lines[i].find("<key>textureFileName</key>") != std::string::npos)
      texture = between(lines[i + 1], "<string>", "</string>");
  }
  return !frames.empty();
}

std::shared_ptr<Canvas> loadPng(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    // On failure Cairo returns an error surface, not null, so it is released here; on success the
    // Canvas becomes the owner.
    cairo_surface_destroy(s);
    return nullptr;
  }
  return std::make_shared<Canvas>(s);
}

// Natural frame order: "f_anim_2" before "f_anim_10".
bool naturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    // Where both names have a digit, the whole runs are compared as numbers. Runs of equal value,
    // such as "2" and "02", count as the same and the scan goes on behind them.
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ie = i, je = j;
      while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
      while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
      const long na = std::stol(a.substr(i, ie - i)), nb = std::stol(b.substr(j, je - j));
      if (na != nb) return na < nb;
      i = ie;
      j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // No difference was found before one name ended, so the one with less text left comes first:
  // "ball" before "ball_1".
  return a.size() - i < b.size() - j;
}

// Puts 12 px squares in two greys behind a picture so that its transparent parts can be seen; the
// clip trims the last row and column to the exact size.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int cy = 0; cy * 12 < h; ++cy)
    for (int cx = 0; cx * 12 < w; ++cx) {
      const double v = ((cx + cy) % 2) ? 0.22 : 0.27;
      cairo_set_source_rgb(cr, v, v, v + 0.04);
      cairo_rectangle(cr, x + cx * 12, y + cy * 12, 12, 12);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// Keeps one open page at a time; place needs a page from newPage, which section provides.
class PageWriter {
 public:
  explicit PageWriter(std::string folder) : folder_(std::move(folder)) {}

  void section(const Section& s) {
    newPage();
    heading(s.title);
    for (const Item& item : s.items) place(item, s.title);
  }

  int finish() {
    flush();
    return pages_;
  }

 private:
  void newPage() {
    flush();
    page_ = std::make_unique<Canvas>(kPageWidth, kPageHeight);
    cairo_set_source_rgb(page_->cr(), 0.12, 0.12, 0.16);
    cairo_paint(page_->cr());
    x_ = kMargin;
    y_ = kMargin;
    rowHeight_ = 0;
  }

  void heading(const std::string& title) {
    cairo_t* cr = page_->cr();
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_set_source_rgb(cr, 1, 0.85, 0.4);
    cairo_move_to(cr, x_, y_ + 24);
    cairo_show_text(cr, title.c_str());
    y_ += kTitle;
  }

  void place(const Item& item, const std::string& title) {
    // Thumbnails: small frames doubled so details show, big pictures shrunk to at most 380 x 380.
    const double limit = 380;
    // A 64 x 32 frame is doubled to 128 x 64, while a 760 x 380 picture gets 380 / 760 = 0.5 and
    // becomes 380 x 190.
    const double scale =
        std::min({item.w <= 120 && item.h <= 120 ? 2.0 : 1.0, limit / item.w, limit / item.h});
    // The lower bound of 1 keeps very thin pictures visible: 1000 x 1 is scaled by 0.38, and its
    // height would otherwise be cut to 0.
    const int tw = std::max(1, int(item.w * scale)), th = std::max(1, int(item.h * scale));
    const int cellW = std::max(tw, 110) + 12, cellH = th + kLabel + 8;
    // The row break is handled before the page check, because the new y_ decides whether the cell
    // still fits on this page.
    if (x_ + cellW > kPageWidth - kMargin) {
      x_ = kMargin;
      y_ += rowHeight_;
      rowHeight_ = 0;
    }
    if (y_ + cellH > kPageHeight - kMargin) {
      newPage();
      heading(title + " (continued)");
    }
    cairo_t* cr = page_->cr();
    checker(cr, x_, y_, tw, th);
    cairo_save(cr);
    cairo_rectangle(cr, x_, y_, tw, th);
    cairo_clip(cr);
    cairo_translate(cr, x_, y_);
    cairo_scale(cr, scale, scale);
    // The negative offset moves the frame's corner to the cell's corner, and the clip hides the
    // rest of the sheet.
    cairo_set_source_surface(cr, item.source->surface(), -item.x, -item.y);
    cairo_paint(cr);
    cairo_restore(cr);

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_source_rgb(cr, 0.92, 0.92, 0.95);
    cairo_move_to(cr, x_, y_ + th + 13);
    cairo_show_text(cr, item.label.c_str());
    const std::string size = std::to_string(item.w) + " x " + std::to_string(item.h);
    cairo_set_source_rgb(cr, 0.6, 0.65, 0.75);
    cairo_move_to(cr, x_, y_ + th + 26);
    cairo_show_text(cr, size.c_str());
    x_ += cellW;
    rowHeight_ = std::max(rowHeight_, cellH);
  }

  void flush() {
    // There is no page before the first section, and the reset below makes a second flush write
    // nothing.
    if (!page_) return;
    char name[32];
    std::snprintf(name, sizeof name, "contact_%02d.png", ++pages_);
    cairo_surface_write_to_png(page_->surface(), (std::filesystem::path(folder_) / name).c_str());
    page_.reset();
  }

  std::string folder_;
  std::unique_ptr<Canvas> page_;
  // x_ and y_ are the corner of the next cell, rowHeight_ is the tallest cell in the current row,
  // and pages_ counts the flushed pages and so numbers the files from 01.
  int x_ = 0, y_ = 0, rowHeight_ = 0, pages_ = 0;
};

}  // namespace

int ContactSheet::render(const std::vector<BakeContext::Record>& records, const std::string& folder) const {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::vector<BakeContext::Record> sorted = records;
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.path < b.path; });

  std::vector<Section> sections;
  std::map<std::string, Section> folders;  // standalone pictures, by folder
  std::vector<std::string> atlasPictures;
  for (const auto& record : sorted) {
    if (record.path.size() < 6 || record.path.substr(record.path.size() - 6) != ".plist") continue;
    std::vector<FrameRect> frames;
    std::string texture;
    if (!readAtlas(readText((std::filesystem::path(root_) / record.path).string()), frames, texture))
      continue;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so dir is empty; otherwise it
    // keeps its final slash and the texture name can be appended directly.
    const std::string dir = record.path.substr(0, record.path.rfind('/') + 1);
    auto sheet = loadPng((std::filesystem::path(root_) / (dir + texture)).string());
    if (!sheet) continue;
    atlasPictures.push_back(dir + texture);
    std::sort(frames.begin(), frames.end(),
              [](const auto& a, const auto& b) { return naturalLess(a.name, b.name); });
    Section s{record.path + " (" + std::to_string(frames.size()) + " frames)", {}};
    for (const FrameRect& f : frames) s.items.push_back({f.name, sheet, f.x, f.y, f.w, f.h});
    sections.push_back(std::move(s));
  }
  for (const auto& record : sorted) {
    const std::string& p = record.path;
    if (p.size() < 4 || p.substr(p.size() - 4) != ".png") continue;
    if (std::find(atlasPictures.begin(), atlasPictures.end(), p) != atlasPictures.end()) continue;
    auto picture = loadPng((std::filesystem::path(root_) / p).string());
    if (!picture) continue;
    const std::string dir = p.find('/') == std::string::npos ? "." : p.substr(0, p.rfind('/'));
    // The first picture of a folder creates its section here, and the map keeps the folders in
    // name order.
    Section& s = folders[dir];
    s.title = dir + "/";
    s.items.push_back({p.substr(p.rfind('/') + 1), picture, 0, 0, picture->width(), picture->height()});
  }
  for (auto& entry : folders) sections.push_back(std::move(entry.second));

  PageWriter writer(folder);
  for (const Section& s : sections) writer.section(s);
  return writer.finish();
}

}  // namespace baker
