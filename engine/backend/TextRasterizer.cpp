/*
 * Lays out styled text with SDL_ttf and draws it into an RGBA picture. layout is the common path:
 * it picks a face, opens it through the font cache, wraps the lines and fixes paddings, size and
 * line origins. measure reports that result and caches it; rasterize runs layout again and turns
 * the glyphs into coverage masks, from which it builds stroke, shadow and final colours. The
 * cached fonts belong to the rasterizer, so the font pointer in a layout is good only until
 * closeFonts runs.
 */
#include "engine/backend/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backend/FontAliases.h"
#include "engine/backend/Image.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Decodes one UTF-8 sequence at `i`; returns its code point and advances `i`. A broken byte
// counts as one character so a bad text still lays out.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  // The lead byte's high bits give the number of bytes that follow: 0xE4 >> 4 is 14, so two more.
  // A stray continuation byte such as 0x80 matches no pattern and gives -1.
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  // Also catches a sequence cut off by the end of the string, so the loop below never reads past
  // it. The caller must pass an `i` inside the string.
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return c;
  }
  uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) {
      ++i;
      return c;
    }
    // Each following byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
    cp = (cp << 6) | (byte(i + k) & 0x3f);
  }
  i += extra + 1;
  return cp;
}

bool isCjk(uint32_t cp) {
  return (cp >= 0x2e80 && cp <= 0x9fff) ||  // radicals, kana, CJK symbols and ideographs
         (cp >= 0xac00 && cp <= 0xd7af) ||  // Hangul
         (cp >= 0xf900 && cp <= 0xfaff) ||  // compatibility ideographs
         (cp >= 0xfe30 && cp <= 0xfe4f) ||  // compatibility forms
         (cp >= 0xff00 && cp <= 0xffef) ||  // full-width forms
         (cp >= 0x20000 && cp <= 0x3134f);  // extension planes
}

// A piece of a line that may not be split (a word) or may be split anywhere after it (a CJK char).
struct Token {
  std::string text;
  bool spaceBefore = false;
};

// Runs of spaces and tabs shrink to one flag on the token that follows, and trailing ones vanish.
// "ab 中c" gives "ab", "中" with a space before it, and "c" without one.
std::vector<Token> tokenize(const std::string& paragraph) {
  std::vector<Token> tokens;
  bool pendingSpace = false;
  Token word;
  auto flush = [&] {
    if (!word.text.empty()) tokens.push_back(word);
    word = Token();
  };
  for (size_t i = 0; i < paragraph.size();) {
    const size_t start = i;
    const uint32_t cp = nextCodePoint(paragraph, i);
    if (cp == ' ' || cp == '\t') {
      flush();
      pendingSpace = true;
      continue;
    }
    if (isCjk(cp)) {
      flush();
      // The substring copies the original bytes instead of encoding the code point again, so
      // broken input passes through unchanged.
      tokens.push_back({paragraph.substr(start, i - start), pendingSpace});
      pendingSpace = false;
      continue;
    }
    if (word.text.empty()) {
      word.spaceBefore = pendingSpace;
      pendingSpace = false;
    }
    word.text.append(paragraph, start, i - start);
  }
  flush();
  return tokens;
}

int textWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  // A text SDL_ttf cannot measure counts as zero wide, so wrapping lets it fit and the drawing
  // step skips its line.
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// One word alone: no space inside, and for CJK text (which breaks between characters) at most
// two characters, say one and its punctuation.
bool isLoneWord(const std::string& line) {
  if (line.empty() || line.find(' ') != std::string::npos) return false;
  size_t count = 0;
  bool cjk = false;
  for (size_t i = 0; i < line.size(); ++count) cjk = isCjk(nextCodePoint(line, i)) || cjk;
  return !cjk || count <= 2;
}

// Moves the last word of `above` (its last character when that is CJK) to the start of `below`
// when `below` then still fits `width` and `above` keeps a word.
void pullLastWordDown(TTF_Font* font, std::string& above, std::string& below, int width) {
  // UTF-8 is decoded forwards, so the start of the last character is found by walking the whole
  // line.
  size_t lastChar = 0;
  for (size_t i = 0; i < above.size();) {
    lastChar = i;
    nextCodePoint(above, i);
  }
  size_t next = lastChar;
  std::string moved, rest;
  if (isCjk(nextCodePoint(above, next))) {
    moved = above.substr(lastChar);
    rest = above.substr(0, lastChar);
  } else {
    const size_t space = above.rfind(' ');
    // No space means the line above is a single word, and moving it would leave that line empty.
    if (space == std::string::npos) return;
    moved = above.substr(space + 1) + " ";
    rest = above.substr(0, space);
  }
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  const std::string joined = moved + below;
  // Both strings are changed together or not at all. The joined line is measured as a whole, with
  // the space that now separates the words.
  if (rest.empty() || textWidth(font, joined) > width) return;
  above = rest;
  below = joined;
}

// Box blur of the given radius, run twice for a near-gaussian fall-off; `mask` is w x h.
void blurMask(std::vector<float>& mask, int w, int h, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(mask.size());
  // A window covers 2 * radius + 1 cells. With radius 1, a single 1 in a row becomes 1/3, 1/3, 1/3
  // after one pass and 1/9, 2/9, 3/9, 2/9, 1/9 after two. Cells outside the mask count as zero, so
  // coverage near the border fades.
  const float norm = 1.f / (2 * radius + 1);
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {
      float sum = 0;
      for (int x = -radius; x <= radius; ++x) sum += (x >= 0 && x < w) ? mask[y * w + x] : 0;
      for (int x = 0; x < w; ++x) {
        // The sum slides along the row, gaining the cell that enters and losing the one that
        // leaves, so the cost per cell does not depend on the radius. It reads the mask and writes
        // to tmp, because the cells being dropped must still hold their old values.
        tmp[y * w + x] = sum * norm;
        const int add = x + radius + 1, drop = x - radius;
        if (add < w) sum += mask[y * w + add];
        if (drop >= 0) sum -= mask[y * w + drop];
      }
    }
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int y = -radius; y <= radius; ++y) sum += (y >= 0 && y < h) ? tmp[y * w + x] : 0;
      for (int y = 0; y < h; ++y) {
        mask[y * w + x] = sum * norm;
        const int add = y + radius + 1, drop = y - radius;
        if (add < h) sum += tmp[add * w + x];
        if (drop >= 0) sum -= tmp[drop * w + x];
      }
    }
  }
}

// Grows the glyph coverage by `width` pixels with a soft edge, so fractional widths stay thin.
std::vector<float> dilateMask(const std::vector<float>& mask, int w, int h, float width) {
  std::vector<float> out(mask.size(), 0.f);
  const int reach = static_cast<int>(std::ceil(width + 1));
  struct Tap {
    int dx, dy;
    float weight;
  };
  std::vector<Tap> taps;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full weight up to `width` pixels away, then a linear fall to zero over one more pixel. For
      // a width of 1.5, distance 1 weighs 1, distance 2 weighs 0.5 and distance 3 drops out.
      const float weight = std::clamp(width + 1 - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
      if (weight > 0) taps.push_back({dx, dy, weight});
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float best = 0;
      for (const Tap& t : taps) {
        const int sx = x + t.dx, sy = y + t.dy;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        // The maximum, not a sum, so coverage stays within 0 to 1 however many neighbours are set.
        best = std::max(best, mask[sy * w + sx] * t.weight);
      }
      out[y * w + x] = best;
    }
  return out;
}

uint8_t toByte(float f) {
  // The clamp absorbs the small rounding errors that float sums can leave outside 0 to 1.
  return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255));
}

}  // namespace

TextRasterizer& TextRasterizer::instance() {
  static TextRasterizer rasterizer;
  return rasterizer;
}

TextRasterizer::~TextRasterizer() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  closeFonts();
  if (ttfReady_) TTF_Quit();
}

void TextRasterizer::closeFonts() {
  for (auto& f : fonts_) TTF_CloseFont(f.second);
  fonts_.clear();
  // Forgetting the failures lets a font that would not open be tried again.
  failed_.clear();
  measured_.clear();
}

bool TextRasterizer::containsCjk(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();)
    if (isCjk(nextCodePoint(utf8, i))) return true;
  return false;
}

TTF_Font* TextRasterizer::openFont(const FontFace& face, int pixelSize) {
  if (!ttfReady_) {
    if (TTF_Init() != 0) {
      logError(std::string("SDL_ttf could not start: ") + TTF_GetError());
      return nullptr;
    }
    ttfReady_ = true;
  }
  // Face number and size are part of the key because an open TTF_Font stands for one face at one
  // size. The returned pointer stays owned by the cache, and callers must not close it.
  const std::string key = face.path + "#" + std::to_string(face.faceIndex) + "@" + std::to_string(pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (failed_.count(key)) return nullptr;
  // SDL_ttf sizes at 72 dpi, so a point is a pixel.
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.faceIndex);
  if (!font) {
    // Remembered so that later requests fail at once and the error is logged a single time.
    failed_[key] = true;
    logError("font could not be opened: " + face.path + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  fonts_[key] = font;
  return font;
}

void TextRasterizer::layoutLines(TTF_Font* font, const std::string& text, int wrapWidth,
                                 TextLayout& out) const {
  std::vector<std::string>& lines = out.lines;
  size_t start = 0;
  while (true) {
    // Lines split at newlines first, and each paragraph wraps on its own. An empty text still
    // yields one empty line, and "a\n" yields two lines.
    size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    if (wrapWidth <= 0) {
      lines.push_back(paragraph);
    } else {
      const size_t first = lines.size();
      std::string line;
      for (const Token& token : tokenize(paragraph)) {
        // Lines are filled greedily. A token that starts a line loses the space before it, so
        // wrapped lines do not begin with a blank.
        const std::string candidate =
            line.empty() ? token.text : line + (token.spaceBefore ? " " : "") + token.text;
        if (textWidth(font, candidate) <= wrapWidth) {
          line = candidate;
          continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        if (textWidth(font, token.text) <= wrapWidth) {
          line = token.text;
          continue;
        }
        // A word wider than the box is broken between characters (CJK tokens are one each).
        if (!containsCjk(token.text)) out.brokenWord = true;
        for (size_t i = 0; i < token.text.size();) {
          const size_t s = i;
          nextCodePoint(token.text, i);
          const std::string ch = token.text.substr(s, i - s);
          // The check for an empty line lets a character wider than the box stand on a line of its
          // own; without it, empty lines would be pushed before such characters.
          if (!line.empty() && textWidth(font, line + ch) > wrapWidth) {
            lines.push_back(line);
            line.clear();
          }
          line += ch;
        }
      }
      // Pushed even when empty, so a blank paragraph keeps its row.
      lines.push_back(line);
      // Counts this paragraph's lines only, so explicit newlines alone do not mark the text as
      // wrapped.
      if (lines.size() - first > 1) {
        out.wrapped = true;
        // A word alone on the last line takes the word before it along, when that fits.
        std::string& before = lines[lines.size() - 2];
        if (isLoneWord(line)) pullLastWordDown(font, before, lines.back(), wrapWidth);
        // Checked after the pull, so the flag reports only a lone word that could not be helped.
        if (isLoneWord(lines.back())) out.loneLastWord = true;
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

bool TextRasterizer::layout(const std::string& text, const TextStyle& style, TextLayout& out) {
  out = TextLayout();
  // A single CJK character switches the whole text to the CJK face, Latin letters included. The
  // style's own font is used only when no such face is installed.
  FontFace face = containsCjk(text) ? FontAliases::instance().cjkFace() : FontFace();
  if (!face.valid()) face = FontAliases::instance().resolve(style.fontName);
  if (!face.valid()) {
    logError("no font for " + style.fontName);
    return false;
  }
  const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize)));
  TTF_Font* font = openFont(face, pixelSize);
  if (!font) return false;
  out.font = font;

  // Room the stroke and the shadow need around the glyphs, per side (image rows grow downwards).
  out.strokeWidth = style.stroke ? std::max(0.f, style.strokeWidth) : 0.f;
  const int strokePad = static_cast<int>(std::ceil(out.strokeWidth));
  out.shadow = style.shadow && style.shadowOpacity > 0;
  out.shadowDx = out.shadow ? static_cast<int>(std::lround(style.shadowOffset.width)) : 0;
  // The sign flips because a positive offset height means up, while image rows grow downwards.
  out.shadowDy = out.shadow ? static_cast<int>(std::lround(-style.shadowOffset.height)) : 0;
  // Two box passes of half the blur radius give a gaussian of about that radius (sigma = blur / 2),
  // reaching twice the box radius.
  const float blurRadius = out.shadow ? std::max(0.f, style.shadowBlur) : 0.f;
  // A blur of 4 gives a box radius of 2 and a reach of 4. Small blurs still get a radius of at
  // least 1.
  out.blur = blurRadius > 0 ? std::max(1, static_cast<int>(std::lround(blurRadius / 2))) : 0;
  const int reach = 2 * out.blur;
  // The shadow widens the side it falls towards and eases the opposite one, but never below the
  // stroke. With a stroke pad of 2, an offset of 3 and a reach of 2, the left pad is max(2, 1) = 2
  // and the right pad is max(2, 7) = 7.
  const int padL = std::max(strokePad, out.shadow ? strokePad - out.shadowDx + reach : 0);
  const int padR = std::max(strokePad, out.shadow ? strokePad + out.shadowDx + reach : 0);
  const int padT = std::max(strokePad, out.shadow ? strokePad - out.shadowDy + reach : 0);
  const int padB = std::max(strokePad, out.shadow ? strokePad + out.shadowDy + reach : 0);

  const int boxW = static_cast<int>(std::lround(std::max(0.f, style.dimensions.width)));
  const int boxH = static_cast<int>(std::lround(std::max(0.f, style.dimensions.height)));
  // Zero tells layoutLines not to wrap, so a box narrower than its padding is held at 1 rather
  // than switching wrapping off.
  const int wrapWidth = boxW > 0 ? std::max(1, boxW - padL - padR) : 0;
  layoutLines(font, text, wrapWidth, out);

  out.lineSkip = std::max(1, TTF_FontLineSkip(font));
  int textW = 0;
  for (const std::string& line : out.lines) {
    out.widths.push_back(textWidth(font, line));
    textW = std::max(textW, out.widths.back());
  }
  const int textH =
      textW == 0 ? 0 : out.lineSkip * static_cast<int>(out.lines.size() - 1) + TTF_FontHeight(font);
  out.textHeight = textH;
  // Success with a size of zero and no origins; rasterize turns this into an empty picture.
  if (textW == 0 && boxW == 0) return true;  // nothing to draw and no box to fill

  out.width = boxW > 0 ? boxW : textW + padL + padR;
  out.height = boxH > 0 ? boxH : textH + padT + padB;
  // These go negative when the padding outgrows the box. A text taller than the box likewise gets
  // a negative offset below when centred or set at the bottom, and rasterize clips what falls
  // outside.
  const int innerW = out.width - padL - padR, innerH = out.height - padT - padB;
  int top = padT;
  if (style.vAlignment == TextVAlignment::Center)
    top += (innerH - textH) / 2;
  else if (style.vAlignment == TextVAlignment::Bottom)
    top += innerH - textH;
  // Without a box, lines align against the widest one: centred lines of 40 and 100 pixels start 30
  // and 0 pixels after the left pad.
  const int layoutW = boxW > 0 ? innerW : textW;
  for (size_t i = 0; i < out.lines.size(); ++i) {
    int x = padL;
    if (style.hAlignment == TextHAlignment::Center)
      x += (layoutW - out.widths[i]) / 2;
    else if (style.hAlignment == TextHAlignment::Right)
      x += layoutW - out.widths[i];
    out.origins.push_back({x, top + static_cast<int>(i) * out.lineSkip});
  }
  return true;
}

bool TextRasterizer::measure(const std::string& text, const TextStyle& style, Size& out) {
  TextMetrics metrics;
  const bool ok = measure(text, style, metrics);
  out = metrics.size;
  return ok;
}

bool TextRasterizer::measure(const std::string& text, const TextStyle& style, TextMetrics& out) {
  // Everything of the style that moves a glyph or grows the picture, then the text.
  char prefix[256];
  // %a writes floats exactly, so sizes that differ only in their last bits still get separate
  // keys. The text goes after these fields, so separators inside it cannot be mistaken for theirs.
  std::snprintf(prefix, sizeof prefix, "%a|%a|%a|%d|%d|%d|%a|%a|%a|%d|%a|", style.fontSize,
                style.dimensions.width, style.dimensions.height, static_cast<int>(style.hAlignment),
                static_cast<int>(style.vAlignment), style.shadow, style.shadowOffset.width,
                style.shadowOffset.height, style.shadowBlur, style.stroke, style.strokeWidth);
  std::string key = style.fontName;
  key += '|';
  key += prefix;
  key += text;
  const unsigned generation = FontAliases::instance().generation();
  // A new alias table may map the same name to another font, which makes the stored sizes stale.
  // The open fonts can stay, since their keys hold the file path.
  if (generation != measuredGeneration_) {
    measured_.clear();
    measuredGeneration_ = generation;
  }
  if (auto it = measured_.find(key); it != measured_.end()) {
    out = it->second;
    return true;
  }
  TextLayout layout;
  const bool ok = this->layout(text, style, layout);
  // Filled in on failure too; a layout that found no font leaves size and line count at zero.
  out = TextMetrics();
  out.size = Size(static_cast<float>(layout.width), static_cast<float>(layout.height));
  out.lineCount = static_cast<int>(layout.lines.size());
  out.wrapped = layout.wrapped;
  out.brokenWord = layout.brokenWord;
  out.loneLastWord = layout.loneLastWord;
  bool first = true;
  int left = 0, right = 0;
  for (size_t i = 0; i < layout.origins.size(); ++i) {
    // Blank lines have no ink, and their origins would stretch the bounds: a centred empty line
    // sits in the middle of the box.
    if (layout.widths[i] == 0) continue;
    const int x = layout.origins[i].first;
    left = first ? x : std::min(left, x);
    right = first ? x + layout.widths[i] : std::max(right, x + layout.widths[i]);
    first = false;
  }
  if (!first)
    out.lines = Rect(static_cast<float>(left), static_cast<float>(layout.origins.front().second),
                     static_cast<float>(right - left), static_cast<float>(layout.textHeight));
  // Failures are not kept: a font that could not be opened is tried (and logged) as before.
  if (ok) {
    constexpr std::size_t kMaxMeasured = 4096;
    // A full cache is emptied as a whole, with no order of use tracked. That bounds the memory,
    // and later calls simply measure again.
    if (measured_.size() >= kMaxMeasured) measured_.clear();
    measured_.emplace(std::move(key), out);
  }
  return ok;
}

bool TextRasterizer::rasterize(const std::string& text, const TextStyle& style, Image& out) {
  out = Image();
  TextLayout lay;
  if (!layout(text, style, lay)) return false;
  const int width = lay.width, height = lay.height;
  // Nothing to draw counts as success, with an empty picture.
  if (width <= 0 || height <= 0) return true;
  TTF_Font* font = lay.font;
  const float strokeWidth = lay.strokeWidth;
  const bool shadow = lay.shadow;
  const int sdx = lay.shadowDx, sdy = lay.shadowDy, blur = lay.blur;

  // Glyph coverage first; colours come at the end so stroke and shadow follow the same shapes.
  std::vector<float> fill(static_cast<size_t>(width) * height, 0.f);
  // Drawn in white because only the alpha channel is read, as coverage; the style's colours are
  // mixed in later.
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lay.lines.size(); ++i) {
    if (lay.lines[i].empty() || lay.widths[i] == 0) continue;
    const int x = lay.origins[i].first, y = lay.origins[i].second;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lay.lines[i].c_str(), white);
    if (!glyphs) continue;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) continue;
    SDL_LockSurface(rgba);
    for (int gy = 0; gy < rgba->h; ++gy) {
      const int ty = y + gy;
      // Glyphs may start above or left of the picture or run past its far edges, so each row and
      // column is checked before it is used as an index.
      if (ty < 0 || ty >= height) continue;
      const auto* row = static_cast<const unsigned char*>(rgba->pixels) + gy * rgba->pitch;
      for (int gx = 0; gx < rgba->w; ++gx) {
        const int tx = x + gx;
        if (tx < 0 || tx >= width) continue;
        float& cell = fill[static_cast<size_t>(ty) * width + tx];
        // The maximum keeps overlapping lines from adding up to more than full coverage.
        cell = std::max(cell, row[gx * 4 + 3] / 255.f);
      }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
  }

  // Text layer: the fill over its stroke, straight alpha.
  std::vector<float> strokeMask;
  if (strokeWidth > 0) strokeMask = dilateMask(fill, width, height, strokeWidth);
  const size_t count = fill.size();
  std::vector<float> textA(count), textR(count), textG(count), textB(count);
  const float fr = style.fillColor.r / 255.f, fg = style.fillColor.g / 255.f, fb = style.fillColor.b / 255.f;
  const float sr = style.strokeColor.r / 255.f, sg = style.strokeColor.g / 255.f,
              sb = style.strokeColor.b / 255.f;
  for (size_t i = 0; i < count; ++i) {
    const float f = fill[i];
    // The stroke shows only where the fill leaves room, so their sum stays at or below 1. A glyph
    // edge with fill 0.5 over a full stroke gives alpha 1 and an even mix of both colours.
    const float s = strokeMask.empty() ? 0.f : strokeMask[i] * (1 - f);
    const float a = f + s;
    textA[i] = a;
    if (a > 0) {
      // Dividing by the alpha takes the coverage back out of the colour, as straight alpha
      // requires; the test above keeps it from dividing by zero.
      textR[i] = (fr * f + sr * s) / a;
      textG[i] = (fg * f + sg * s) / a;
      textB[i] = (fb * f + sb * s) / a;
    }
  }

  std::vector<float> shadowMask;
  if (shadow) {
    shadowMask.assign(count, 0.f);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int sx = x - sdx, sy = y - sdy;
        // The shadow copies the combined text alpha, so it follows the stroke as well as the fill.
        // Cells whose source lies outside the picture stay empty.
        if (sx >= 0 && sy >= 0 && sx < width && sy < height)
          shadowMask[static_cast<size_t>(y) * width + x] = textA[static_cast<size_t>(sy) * width + sx];
      }
    blurMask(shadowMask, width, height, blur);
    const float opacity = std::clamp(style.shadowOpacity, 0.f, 255.f) / 255.f;
    // Opacity comes on a scale of 0 to 255 and is applied after the blur, to the shadow alone.
    for (float& v : shadowMask) v *= opacity;
  }

  std::vector<unsigned char> pixels(count * 4);
  for (size_t i = 0; i < count; ++i) {
    const float ta = textA[i];
    // The shadow lies under the text and fills only what the text leaves open. With text alpha
    // 0.25 and shadow 0.5, it adds 0.375 for a total of 0.625, and a white text's channels become
    // 0.25 / 0.625 = 0.4, or 102.
    const float sa = shadowMask.empty() ? 0.f : shadowMask[i] * (1 - ta);
    const float a = ta + sa;
    unsigned char* p = &pixels[i * 4];
    // The buffer starts zeroed, so skipped pixels stay transparent black.
    if (a <= 0) continue;
    // The shadow is black, so it adds alpha but no colour.
    p[0] = toByte(textR[i] * ta / a);
    p[1] = toByte(textG[i] * ta / a);
    p[2] = toByte(textB[i] * ta / a);
    p[3] = toByte(a);
  }
  return out.initWithRawData(width, height, pixels.data());
}

}  // namespace engine
