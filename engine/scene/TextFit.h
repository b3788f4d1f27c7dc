#pragma once

#include <string>

#include "engine/backend/TextRasterizer.h"

namespace engine {

// The room a label's text must keep to, in design points (the picture may be drawn finer).
struct TextFit {
  // The font never shrinks below this; at 0, or at or above the style's size, it never shrinks.
  float smallestFontSize = 0;
  // A label without a box: the widest its one line may be (0: any width).
  float maxWidth = 0;
  // A box of height 0 (which grows with its lines): the tallest its lines may be (0: any height).
  float maxHeight = 0;
};

// The share of its size a boxed label may shrink to when nothing else is said.
inline constexpr float kDefaultSmallestFontShare = 0.6f;

// Whether text laid out as `metrics` keeps to its room: a boxed label's lines stand inside the box
// and no word is broken between its letters; a label without one is no wider than `maxWidth`.
bool textFits(const TextMetrics& metrics, const TextStyle& style, const TextFit& fit);

// Shrinks `style.fontSize` (the size wanted) to the largest size, down to the floor, at which the
// text fits, and fits well where a few points buy it: a text of several lines (line feeds) keeps
// each of its lines whole if any size down to the floor can; a wrapped paragraph leaves no word
// alone on its last line if that costs at most 15 % of the size. At the floor when nothing fits.
// Returns the metrics at the size chosen; a font that cannot be opened leaves the size and gives
// empty metrics.
TextMetrics fitText(const std::string& text, TextStyle& style, const TextFit& fit);

}  // namespace engine
