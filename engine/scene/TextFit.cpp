#include "engine/scene/TextFit.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// Fits are tried a point at a time: SDL_ttf draws whole pixel sizes anyway.
constexpr float kFontStep = 1;
// A word left alone on a last line is worth this much of the font size at most: smaller text
// is worse than a short line.
constexpr float kLoneWordShrink = 0.85f;
// Rounding of the layout (whole pixels) may leave a line a point over a box it fills exactly.
constexpr float kSlack = 0.5f;

bool hasBox(const TextStyle& style) {
  return style.dimensions.width > 0;
}

}  // namespace

bool textFits(const TextMetrics& metrics, const TextStyle& style, const TextFit& fit) {
  if (!hasBox(style)) return fit.maxWidth <= 0 || metrics.lines.size.width <= fit.maxWidth + kSlack;
  if (metrics.brokenWord) return false;
  const Rect& lines = metrics.lines;
  const bool inWidth = lines.getMinX() >= -kSlack && lines.getMaxX() <= metrics.size.width + kSlack;
  // A box of height 0 grows with its lines, up to the greatest height allowed.
  const bool inHeight = style.dimensions.height <= 0
                            ? fit.maxHeight <= 0 || lines.size.height <= fit.maxHeight + kSlack
                            : lines.getMinY() >= -kSlack && lines.getMaxY() <= metrics.size.height + kSlack;
  return inWidth && inHeight;
}

TextMetrics fitText(const std::string& text, TextStyle& style, const TextFit& fit) {
  TextRasterizer& rasterizer = TextRasterizer::instance();
  const float wanted = style.fontSize;
  TextMetrics metrics;
  if (!rasterizer.measure(text, style, metrics)) return TextMetrics();
  const bool hasRoom = hasBox(style) || fit.maxWidth > 0;
  const bool shrinks = hasRoom && !text.empty() && fit.smallestFontSize > 0 && fit.smallestFontSize < wanted;
  const bool designedLines = text.find('\n') != std::string::npos;
  // How well the text sits at a size: 0 it does not fit, 1 it fits, 2 without a lone last word,
  // 3 (texts of several lines) with every line whole as well.
  auto quality = [&](const TextMetrics& m) {
    if (!textFits(m, style, fit)) return 0;
    if (m.loneLastWord) return 1;
    return designedLines && m.wrapped ? 2 : 3;
  };
  if (!shrinks || quality(metrics) == 3) return metrics;

  // The sizes to try, largest first: whole points below the wanted size, then the floor.
  std::vector<float> sizes{wanted};
  for (float size = std::ceil(wanted - kFontStep); size > fit.smallestFontSize; size -= kFontStep)
    sizes.push_back(size);
  sizes.push_back(fit.smallestFontSize);

  float fits = -1, noLoneWord = -1;  // the largest sizes that reach each
  for (float size : sizes) {
    style.fontSize = size;
    if (!rasterizer.measure(text, style, metrics)) break;
    const int q = quality(metrics);
    if (q == 3) return metrics;
    if (q >= 1 && fits < 0) fits = size;
    if (q >= 2 && noLoneWord < 0 && size >= wanted * kLoneWordShrink) noLoneWord = size;
    // Below the lone word's limit only the lines kept whole can still be won.
    if (fits > 0 && !designedLines && size < wanted * kLoneWordShrink) break;
  }
  style.fontSize = noLoneWord > 0 ? noLoneWord : fits > 0 ? fits : fit.smallestFontSize;
  rasterizer.measure(text, style, metrics);
  return metrics;
}

}  // namespace engine
