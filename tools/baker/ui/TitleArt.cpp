/*
 * Composes the title logo, the start screen's background and the share picture from shared
 * painters, scaling the layout from the given width and height. Each picture is built back to
 * front: sky and glows first, then scenery or the zodiac wheel, then the dragon and lettering
 * where it has them. The word and wheel helpers serve more than one picture, so a change to either
 * shows in several places.
 */
#include "tools/baker/ui/TitleArt.h"
#include "tools/baker/common/MathConstants.h"

#include <cmath>

#include "tools/baker/common/Paint.h"
#include "tools/baker/ui/FigurePaint.h"
#include "tools/baker/ui/ZodiacArt.h"
#include "tools/baker/ui/ZodiacSigns.h"

namespace baker::title {

namespace {

// The title word in gold with a dark outline, centred at (cx, cy).
void word(cairo_t* cr, double cx, double cy, double size) {
  const char* family = "Lobster Two";
  const double width = paint::textWidth(cr, "Starveil", family, size, false);
  cairo_save(cr);
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // Text is placed by its baseline, so the font's height is balanced around cy: with ascent 80 and
  // descent 20 the baseline falls 30 below cy, and the line spans 50 either side.
  cairo_move_to(cr, cx - width / 2, cy + (font.ascent - font.descent) / 2);
  cairo_text_path(cr, "Starveil");
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0.22, 0.08, 0.3);
  // Strokes straddle the outline, so 0.16 shows as a rim of 0.08 outside the letters. The narrower
  // brown stroke and the gold fill then cover its inner part, which is why the widest comes first.
  cairo_set_line_width(cr, size * 0.16);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 0.55, 0.3, 0.05);
  cairo_set_line_width(cr, size * 0.07);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, cy - size * 0.45, 0, cy + size * 0.35);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.98, 0.75);
  cairo_pattern_add_color_stop_rgb(gold, 0.45, 1.0, 0.8, 0.25);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.9, 0.5, 0.1);
  cairo_set_source(cr, gold);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
  cairo_restore(cr);
}

void zodiacWheel(cairo_t* cr, double cx, double cy, double r) {
  const auto& signs = zodiacSigns();
  paint::glow(cr, cx, cy, r * 1.4, {0.6, 0.5, 1.0}, 0.35);
  cairo_save(cr);
  for (int ring = 0; ring < 2; ++ring) {
    cairo_arc(cr, cx, cy, r * (ring == 0 ? 1.0 : 0.7), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.45, 0.55);
    cairo_set_line_width(cr, ring == 0 ? 4 : 2);
    cairo_stroke(cr);
  }
  for (size_t i = 0; i < signs.size(); ++i) {
    // Signs start at the top and run clockwise in 30-degree steps; the fourth, i = 3, sits at the
    // right. The divider at b is 15 degrees further on, midway to the next sign. The step assumes
    // twelve signs.
    const double a = -kPi / 2 + i * 2 * kPi / 12;
    const double b = a + kPi / 12;
    cairo_move_to(cr, cx + 0.7 * r * std::cos(b), cy + 0.7 * r * std::sin(b));
    cairo_line_to(cr, cx + r * std::cos(b), cy + r * std::sin(b));
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.45, 0.4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paint::text(cr, signs[i].glyph, "DejaVu Sans", r * 0.16, cx + 0.85 * r * std::cos(a),
                cy + 0.85 * r * std::sin(a), paint::lighter(signs[i].rgb(), 0.35));
  }
  cairo_restore(cr);
}

}  // namespace

void logo(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w * 0.54, h * 0.6);
  // Squashes the round glow into a flat ellipse behind the word; the restore below keeps the word
  // itself undistorted.
  cairo_scale(cr, 1.0, 0.4);
  paint::glow(cr, 0, 0, w * 0.46, {0.7, 0.6, 1.0}, 0.3);
  cairo_restore(cr);
  word(cr, w * 0.56, h * 0.62, h * 0.5);
  // The little dragon perched on the first letter, and a few stars around the word.
  figure::dragon(cr, w * 0.16, h * 0.44, h * 0.62);
  paint::sparkle(cr, w * 0.9, h * 0.22, h * 0.1, 1.0);
  paint::sparkle(cr, w * 0.68, h * 0.16, h * 0.06, 0.9);
  paint::sparkle(cr, w * 0.36, h * 0.9, h * 0.06, 0.8);
}

void startBackground(cairo_t* cr, double w, double h) {
  zodiac::tintedSky(cr, w, h, {0.45, 0.3, 0.9});
  paint::glow(cr, w * 0.2, h * 0.25, w * 0.6, {0.4, 0.3, 0.9}, 0.25);
  paint::glow(cr, w * 0.85, h * 0.6, w * 0.55, {0.9, 0.3, 0.6}, 0.18);
  paint::nightSky(cr, w, h, 4242, 600, false);
  zodiacWheel(cr, w * 0.5, h * 0.36, w * 0.4);
  // Moon, then rolling hills with a little observatory.
  paint::glow(cr, w * 0.84, h * 0.1, 110, {0.95, 0.95, 1.0}, 0.4);
  cairo_arc(cr, w * 0.84, h * 0.1, 42, 0, 2 * kPi);
  cairo_arc_negative(cr, w * 0.84 + 18, h * 0.1 - 12, 37, 2 * kPi, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source_rgb(cr, 1.0, 0.96, 0.82);
  cairo_fill(cr);
  // The fill rule stays set on the context, so it is put back before the hills are filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const double layers[][4] = {{0.8, 0.16, 0.09, 0.3}, {0.86, 0.1, 0.05, 0.22}};
  // The farther hill is painted first and the nearer, lower one over it. The height fraction also
  // shifts the sine, so their crests do not line up.
  for (const auto& layer : layers) {
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 8)
      cairo_line_to(cr, x, h * layer[0] + 30 * std::sin(x / 110.0 + layer[0] * 9));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, layer[1], layer[2], layer[3]);
    cairo_fill(cr);
  }
  // Repeats the far hill's formula at x = ox, so the observatory stands on its crest line. A
  // change to that layer's 0.8 or to the wave must be made here too.
  const double ox = w * 0.8, oy = h * 0.8 + 30 * std::sin(ox / 110.0 + 0.8 * 9);
  cairo_rectangle(cr, ox - 22, oy - 50, 44, 52);
  // The dome begins at the wall's top left corner, where the rectangle's path ended, so no stray
  // line joins them.
  cairo_arc(cr, ox, oy - 50, 22, kPi, 2 * kPi);
  cairo_set_source_rgb(cr, 0.2, 0.12, 0.32);
  cairo_fill(cr);
  cairo_rectangle(cr, ox - 6, oy - 36, 12, 16);
  cairo_set_source_rgb(cr, 1.0, 0.85, 0.4);
  cairo_fill(cr);
}

void sharePicture(cairo_t* cr, double w, double h) {
  zodiac::tintedSky(cr, w, h, {0.5, 0.35, 0.9});
  paint::nightSky(cr, w, h, 31337, 800, false);
  zodiacWheel(cr, w * 0.5, h * 0.42, w * 0.38);
  // The dragon covers the middle of the wheel, whose signs lie further out on the ring.
  figure::dragon(cr, w * 0.5, h * 0.45, h * 0.42);
  word(cr, w * 0.5, h * 0.82, h * 0.16);
}

}  // namespace baker::title
