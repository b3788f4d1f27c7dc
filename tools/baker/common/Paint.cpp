/*
 * Draws the beads, panels, glows, skies and labels of the baked art on a Cairo context the caller
 * owns. The path functions append an outline and leave filling or stroking to the caller, while
 * the painters put colour down at once between cairo_save and cairo_restore. That pair does not
 * cover the current path, so a painter should be called with an empty path unless, like
 * goldStroke, it works on the caller's. Angles are radians with y pointing down, so growing angles
 * turn clockwise on screen.
 */
#include "tools/baker/common/Paint.h"

#include "tools/baker/common/MathConstants.h"
#include "tools/baker/common/SeededRandom.h"

#include <algorithm>
#include <cmath>

namespace baker::paint {

// Takes 0xRRGGBB and ignores the top byte: 0xFA841C becomes 250/255, 132/255 and 28/255, about
// 0.98, 0.52 and 0.11.
Rgb hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
// Blends the stored channel values directly: t = 0 gives a, t = 1 gives b, and a t outside that
// range runs past them because nothing clamps it.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
  return mix(c, {1, 1, 1}, t);
}
// Scales each channel by 1 - t, so darker(c, 0.7) keeps 30 % of the colour.
Rgb darker(Rgb c, double t) {
  return mix(c, {0, 0, 0}, t);
}
void source(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// An index outside 0 to 5 takes the nearest end: -1 gives red, 9 gives orange. ballSymbol and
// ballColourName use the same order, so a change of order has to be made in all three tables.
Rgb ballColour(int index) {
  // Chosen so that, under full protanopia, deuteranopia and tritanopia, every pair of beads stays
  // at least 12 CIELAB units apart, whether a bead's mean colour is taken in sRGB (16.0) or in
  // linear light as the eye mixes it (12.5: red was #CC1A26, 11.3 from orange under
  // tritanopia), and the greys of the sRGB means step by at least 0.065 (tools/beads prints them).
  static const uint32_t colours[6] = {0xCC0A22, 0xFDFA50, 0x0482F1, 0x45EF70, 0x3C0870, 0xFA841C};
  return hex(colours[std::clamp(index, 0, 5)]);
}
Symbol ballSymbol(int index) {
  static const Symbol symbols[6] = {Symbol::Heart, Symbol::Star, Symbol::Moon,
                                    Symbol::Drop,  Symbol::Leaf, Symbol::Diamond};
  return symbols[std::clamp(index, 0, 5)];
}
const char* ballColourName(int index) {
  static const char* names[6] = {"red heart",  "yellow star", "blue moon",
                                 "green drop", "purple leaf", "orange diamond"};
  return names[std::clamp(index, 0, 5)];
}

// The radius is cut to half the shorter side so that corners cannot overlap: 100 by 40 with radius
// 30 gets 20 and round ends. The straight edges need no calls, since cairo_arc draws a line from
// the current point to its own start.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  radius = std::min({radius, w / 2, h / 2});
  // Without this, the first arc would be joined by a line to whatever point an earlier path ended
  // on.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Builds a unit circle under a stretched matrix. Cairo transforms points as they are added, so the
// ellipse survives the restore and a later stroke has an even width. Neither rx nor ry may be 0,
// which would make the matrix singular and put the context into an error state.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Walks 2 * points corners, alternating outer and inner radius, from straight up when turn is 0.
// Five points make ten corners 36 degrees apart.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = -kPi / 2 + turn + i * kPi / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Two mirrored curves run from the bottom tip at cy + 0.42 s to the notch at cy - 0.22 s and back.
// The sides reach about 0.39 s from the centre, less than the control points suggest.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 0.42 * s);
  cairo_curve_to(cr, cx - 0.62 * s, cy - 0.02 * s, cx - 0.42 * s, cy - 0.55 * s, cx, cy - 0.22 * s);
  cairo_curve_to(cr, cx + 0.42 * s, cy - 0.55 * s, cx + 0.62 * s, cy - 0.02 * s, cx, cy + 0.42 * s);
  cairo_close_path(cr);
}

void symbolPath(cairo_t* cr, Symbol symbol, double cx, double cy, double s) {
  switch (symbol) {
    case Symbol::Heart:
      heartPath(cr, cx, cy, s);
      break;
    case Symbol::Star:
      // A five-pointed star reaches 0.5 s up but only about 0.40 s down; the shift of 0.04 s evens
      // this out to about 0.46 and 0.44.
      starPath(cr, cx, cy + 0.04 * s, 0.5 * s, 0.21 * s, 5);
      break;
    case Symbol::Moon:
      // Crescent: outer arc, then the inner arc back the other way.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, 0.42 * s, 0.35 * kPi, 1.65 * kPi);
      // The negative arc sweeps back through the left side; a plain cairo_arc would go round the
      // right and close a different shape. At its thickest the crescent is 0.28 s, from cx - 0.42
      // s to cx - 0.14 s.
      cairo_arc_negative(cr, cx + 0.2 * s, cy - 0.06 * s, 0.34 * s, 1.5 * kPi, 0.55 * kPi);
      cairo_close_path(cr);
      break;
    case Symbol::Drop:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, cy - 0.5 * s);
      cairo_curve_to(cr, cx + 0.12 * s, cy - 0.28 * s, cx + 0.36 * s, cy - 0.06 * s, cx + 0.36 * s,
                     cy + 0.16 * s);
      // From 0 to pi the arc passes through the bottom, joining the right flank to the left one.
      cairo_arc(cr, cx, cy + 0.16 * s, 0.36 * s, 0, kPi);
      cairo_curve_to(cr, cx - 0.36 * s, cy - 0.06 * s, cx - 0.12 * s, cy - 0.28 * s, cx, cy - 0.5 * s);
      cairo_close_path(cr);
      break;
    case Symbol::Leaf:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx - 0.4 * s, cy + 0.4 * s);
      cairo_curve_to(cr, cx - 0.5 * s, cy - 0.2 * s, cx - 0.05 * s, cy - 0.5 * s, cx + 0.45 * s,
                     cy - 0.45 * s);
      cairo_curve_to(cr, cx + 0.5 * s, cy + 0.05 * s, cx + 0.2 * s, cy + 0.5 * s, cx - 0.4 * s, cy + 0.4 * s);
      cairo_close_path(cr);
      break;
    case Symbol::Diamond:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, cx, cy - 0.5 * s);
      cairo_line_to(cr, cx + 0.36 * s, cy);
      cairo_line_to(cr, cx, cy + 0.5 * s);
      cairo_line_to(cr, cx - 0.36 * s, cy);
      cairo_close_path(cr);
      break;
  }
}

// Builds the bead in layers: shaded body, facets, rim light and highlight inside a circular clip,
// then the outline after the clip is dropped.
void gemBall(cairo_t* cr, double cx, double cy, double r, Rgb base) {
  cairo_save(cr);
  // Body: light from the upper left, deep colour at the rim.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - 0.35 * r, cy - 0.4 * r, 0.1 * r, cx, cy, r);
  const Rgb hi = lighter(base, 0.45), deep = darker(base, 0.55);
  cairo_pattern_add_color_stop_rgb(body, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(body, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(body, 1.0, deep.r, deep.g, deep.b);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, body);
  // The circle is kept so that cairo_clip can use it next. The clip trims the facet tips, which
  // reach 1.05 r, and bounds the cairo_paint of the rim light.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_clip(cr);

  // Facets: an octagonal table and the kite facets around it catch the light differently.
  const double table = 0.62 * r;
  for (int i = 0; i < 8; ++i) {
    // Table corners sit at odd multiples of 22.5 degrees, and each facet's outer tip lies halfway
    // between two of them.
    const double a0 = i * kPi / 4 + kPi / 8, a1 = a0 + kPi / 4;
    cairo_move_to(cr, cx + table * std::cos(a0), cy + table * std::sin(a0));
    cairo_line_to(cr, cx + r * 1.05 * std::cos(a0 + kPi / 8), cy + r * 1.05 * std::sin(a0 + kPi / 8));
    cairo_line_to(cr, cx + table * std::cos(a1), cy + table * std::sin(a1));
    cairo_close_path(cr);
    // The facet centred on 5 pi / 4 (i = 4) gets light 1 and white at alpha 0.18; the one opposite
    // (i = 0) gets light 0 and black at alpha 0.17.
    const double light = 0.5 + 0.5 * std::cos(a0 + kPi / 8 + 3 * kPi / 4);  // brightest upper left
    if (light > 0.5)
      cairo_set_source_rgba(cr, 1, 1, 1, 0.10 + 0.16 * (light - 0.5));
    else
      cairo_set_source_rgba(cr, 0, 0, 0, 0.10 + 0.14 * (0.5 - light));
    cairo_fill(cr);
  }
  // Facet edges.
  cairo_set_line_width(cr, std::max(0.6, r / 40));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + kPi / 8;
    cairo_line_to(cr, cx + table * std::cos(a), cy + table * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_stroke(cr);

  // Rim light at the bottom right, specular highlight top left.
  cairo_pattern_t* rim =
      cairo_pattern_create_radial(cx + 0.3 * r, cy + 0.45 * r, 0, cx + 0.3 * r, cy + 0.45 * r, 0.7 * r);
  cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(rim, 1, 1, 1, 1, 0);
  cairo_set_source(cr, rim);
  cairo_paint(cr);
  cairo_pattern_destroy(rim);

  // Circle and gradient are both defined in unit space, so together they become a soft ellipse of
  // 0.42 r by 0.24 r. Rotating before scaling tilts it without skewing it.
  cairo_save(cr);
  cairo_translate(cr, cx - 0.32 * r, cy - 0.42 * r);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 0.42 * r, 0.24 * r);
  cairo_pattern_t* shine = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(shine, 0.6, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
  cairo_restore(cr);

  // A thin dark outline keeps neighbouring balls apart on screen.
  cairo_save(cr);
  // A 1.2 px line centred on r - 0.6 ends exactly at r, so the outline does not make the ball
  // larger.
  cairo_arc(cr, cx, cy, r - 0.6, 0, 2 * kPi);
  source(cr, darker(base, 0.7), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void symbolBall(cairo_t* cr, double cx, double cy, double r, int colourIndex) {
  gemBall(cr, cx, cy, r, ballColour(colourIndex));
  cairo_save(cr);
  const double size = r * 0.95;
  const Rgb base = ballColour(colourIndex);
  // Dark halo under the symbol so white reads on yellow and orange as well.
  symbolPath(cr, ballSymbol(colourIndex), cx, cy + 0.04 * r, size);
  source(cr, darker(base, 0.6), 0.55);
  cairo_set_line_width(cr, r * 0.11);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The white fill then covers the inner half of this stroke, leaving a halo of about 0.055 r: 2.2
  // px at r = 40.
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.96);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Every layer is translucent, so whatever was drawn beneath shows through, most clearly near the
// middle, where the tint's alpha is 0.10 against 0.75 at the rim.
void glassBall(cairo_t* cr, double cx, double cy, double r, Rgb tint) {
  cairo_save(cr);
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - 0.3 * r, cy - 0.35 * r, 0.05 * r, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(body, 0, tint.r, tint.g, tint.b, 0.10);
  cairo_pattern_add_color_stop_rgba(body, 0.75, tint.r, tint.g, tint.b, 0.25);
  cairo_pattern_add_color_stop_rgba(body, 1, tint.r * 0.6, tint.g * 0.6, tint.b * 0.8, 0.75);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // Rim and highlights.
  cairo_arc(cr, cx, cy, r - 1, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - 0.35 * r, cy - 0.45 * r);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 0.38 * r, 0.18 * r);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The matrix is restored before the fill; the ellipse keeps its shape because its points are
  // already transformed.
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
  cairo_arc(cr, cx + 0.45 * r, cy + 0.45 * r, 0.09 * r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Strokes the current path three times, each line narrower than the last, and leaves the path in
// place for the caller to clear. A width of 10 gives brown at 10, gold at 6 and a highlight at
// 1.5, so 2 px of brown show on either side.
void goldStroke(cairo_t* cr, double width) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  cairo_set_source_rgb(cr, 0.45, 0.28, 0.05);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* gold = cairo_pattern_create_linear(x0, y0, x1 * 0.3 + x0 * 0.7, y1);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, 1.0, 0.93, 0.55);
  cairo_pattern_add_color_stop_rgb(gold, 0.35, 0.92, 0.70, 0.18);
  cairo_pattern_add_color_stop_rgb(gold, 0.65, 1.0, 0.86, 0.38);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, 0.72, 0.48, 0.10);
  // The extents ignore line width and the gradient ends at 30 % of the path's width, so parts of
  // the stroke lie beyond its last stop; reflecting carries the bands on there.
  cairo_pattern_set_extend(gold, CAIRO_EXTEND_REFLECT);
  cairo_set_source(cr, gold);
  cairo_set_line_width(cr, width * 0.6);
  cairo_stroke_preserve(cr);
  cairo_pattern_destroy(gold);
  cairo_set_source_rgba(cr, 1, 1, 0.85, 0.5);
  cairo_set_line_width(cr, std::max(0.5, width * 0.15));
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
}

void goldPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fill) {
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, radius);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  const Rgb top = lighter(fill, 0.18), bottom = darker(fill, 0.35);
  // Opaque: texts stand on panels, and nothing beneath may read through them.
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // The border is 3.5 wide on a 200 by 100 panel and never under 3. It is centred on the edge, so
  // half of it falls outside the given rectangle.
  goldStroke(cr, std::max(3.0, std::min(w, h) * 0.035));
  // goldStroke kept the path and cairo_restore does not remove it, so without this the panel's
  // outline would leak into the caller's next drawing.
  cairo_new_path(cr);
  cairo_restore(cr);
}

// Four long arms point right, down, left and up, with corners at 0.18 r between them.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    const double rr = (i % 2 == 0) ? r : r * 0.18;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 0.95, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Alpha falls to 35 % of its start at half the radius and to 0 at r, so the circle's edge cannot
// be seen.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, alpha * 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Without withSky only the stars are drawn, over what is already there. Each star takes its random
// values in a fixed order (x, y, size, alpha, warmth), so adding or moving a draw changes the
// stars that follow.
void nightSky(cairo_t* cr, double w, double h, uint64_t seed, double starsPerMegapixel, bool withSky) {
  cairo_save(cr);
  if (withSky) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.02, 0.03, 0.12);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.07, 0.06, 0.25);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.17, 0.09, 0.32);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
  }
  SeededRandom random(seed);
  // For example, 1280 by 720 at 300 stars per megapixel gives 276.48, cut to 276.
  const int count = static_cast<int>(w * h / 1e6 * starsPerMegapixel);
  for (int i = 0; i < count; ++i) {
    const double x = random.unit() * w, y = random.unit() * h;
    // Cubing favours small stars: a draw of 0.5 gives a radius of 0.625. Passing 1.7, where a
    // sparkle is added, takes a draw above about 0.897.
    const double size = 0.4 + std::pow(random.unit(), 3) * 1.8;
    const double alpha = 0.35 + 0.65 * random.unit();
    cairo_arc(cr, x, y, size, 0, 2 * kPi);
    const double warm = random.unit();
    cairo_set_source_rgba(cr, 0.85 + 0.15 * warm, 0.9, 1.0 - 0.2 * warm, alpha);
    cairo_fill(cr);
    if (size > 1.7) sparkle(cr, x, y, size * 3.2, alpha * 0.6);
  }
  cairo_restore(cr);
}

namespace {
void selectFont(cairo_t* cr, const char* family, double size, bool bold) {
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}
}  // namespace

// Returns the advance, not the inked width, so trailing spaces count and an outline does not.
// text() centres by the same measure.
double textWidth(cairo_t* cr, const std::string& utf8, const char* family, double size, bool bold) {
  cairo_save(cr);
  selectFont(cr, family, size, bold);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  cairo_restore(cr);
  return extents.x_advance;
}

// The baseline comes from the font's ascent and descent, not from the letters used, so labels with
// and without descenders line up. With ascent 30 and descent 10 it lies 10 below cy.
void text(cairo_t* cr, const std::string& utf8, const char* family, double size, double cx, double cy,
          Rgb fill, Rgb outline, double outlineWidth, bool bold) {
  cairo_save(cr);
  selectFont(cr, family, size, bold);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const double x = cx - extents.x_advance / 2;
  const double y = cy + (font.ascent - font.descent) / 2;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, utf8.c_str());
  if (outlineWidth > 0) {
    source(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroked before the fill, which covers the inner half, so the letters keep their shape and
    // half of outlineWidth shows around them.
    cairo_stroke_preserve(cr);
  }
  source(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace baker::paint
