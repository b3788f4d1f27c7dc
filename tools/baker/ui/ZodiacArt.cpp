/*
 * Paints star-sign pictures with cairo: constellations, tinted skies, a level medallion, and three
 * goods per sign. Shapes are given as fractions of a radius or box, in cairo's y-down space, so
 * one routine serves any size. Outlined parts of the mascot and plant are built as a path and
 * handed to outlineFill, which shades and consumes it; parts are painted back to front, so later
 * ones hide the joints of earlier ones. gameBackground layers tintedSky, glows, stars, a faded
 * symbol and constellation, in that order. Routines that change line or clip settings wrap
 * themselves in cairo_save and cairo_restore.
 */
#include "tools/baker/ui/ZodiacArt.h"
#include "tools/baker/common/MathConstants.h"

#include <algorithm>
#include <cmath>

#include "tools/baker/common/Paint.h"
#include "tools/baker/common/SeededRandom.h"

namespace baker::zodiac {

namespace {

using paint::ellipsePath;

// Consumes the current path: the fill keeps it for the outline, and the stroke then clears it, so
// the next shape starts fresh. The gradient runs from hi at y0 to fill at y1, and callers pass the
// shape's own top and bottom to get the full range. Width, join and source stay changed
// afterwards, so callers save and restore the context around it.
void outlineFill(cairo_t* cr, Rgb fill, Rgb hi, double y0, double y1, double line) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, fill.r, fill.g, fill.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  paint::source(cr, paint::darker(fill, 0.55));
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

// Star positions are fractions of the box, and each line is a pair of indices into stars, used
// without a range check, so both must be below stars.size(). A star at (0.5, 0.25) in a 520 by 600
// box at the origin lands at (260, 150).
void constellation(cairo_t* cr, const ZodiacSign& sign, double x, double y, double w, double h,
                   double alpha) {
  cairo_save(cr);
  // Sizes follow the shorter side, so a narrow box does not get oversized stars. For 520 by 600
  // the lines are 10.4 and 2.6 wide and the star radii 11.44 or 7.8.
  const double unit = std::min(w, h);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& line : sign.lines) {
    const auto& a = sign.stars[line.first];
    const auto& b = sign.stars[line.second];
    cairo_move_to(cr, x + a.first * w, y + a.second * h);
    cairo_line_to(cr, x + b.first * w, y + b.second * h);
  }
  const Rgb tint = paint::lighter(sign.rgb(), 0.55);
  paint::source(cr, tint, 0.22 * alpha);
  cairo_set_line_width(cr, std::max(2.0, unit * 0.02));
  // The path is kept so the same segments are stroked twice: a wide faint tint as a halo, then a
  // thin brighter core on top.
  cairo_stroke_preserve(cr);
  paint::source(cr, {0.9, 0.95, 1.0}, 0.55 * alpha);
  cairo_set_line_width(cr, std::max(1.0, unit * 0.005));
  cairo_stroke(cr);
  for (size_t i = 0; i < sign.stars.size(); ++i) {
    const double sx = x + sign.stars[i].first * w, sy = y + sign.stars[i].second * h;
    // The larger radius goes to every third star in list order, so reordering stars changes which
    // ones look bright.
    const double r = unit * (i % 3 == 0 ? 0.022 : 0.015);
    paint::glow(cr, sx, sy, r * 5, tint, 0.55 * alpha);
    cairo_arc(cr, sx, sy, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 0.95, alpha);
    cairo_fill(cr);
    paint::sparkle(cr, sx, sy, r * 3.2, 0.8 * alpha);
  }
  cairo_restore(cr);
}

// The weight of the tint grows from 0.08 at the top to 0.22 at the bottom, which keeps the upper
// sky dark while the horizon shows the sign's colour. Nothing is saved here, so the gradient
// remains the context's source on return.
void tintedSky(cairo_t* cr, double w, double h, Rgb tint) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
  const Rgb top = paint::mix({0.02, 0.03, 0.12}, tint, 0.08);
  const Rgb mid = paint::mix({0.07, 0.06, 0.25}, tint, 0.16);
  const Rgb bottom = paint::mix({0.17, 0.09, 0.32}, tint, 0.22);
  cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
}

// A null sign selects grey and drops the glow, gold rim, symbol and sparkle, so every use of sign
// below has to stay behind a null test.
void starMedallion(cairo_t* cr, double cx, double cy, double r, const ZodiacSign* sign) {
  const Rgb base = sign ? sign->rgb() : Rgb{0.55, 0.56, 0.62};
  cairo_save(cr);
  if (sign) paint::glow(cr, cx, cy, r, paint::lighter(base, 0.4), 0.5);
  // Plump star: a rounded five-pointed outline (round joins on a fat stroke).
  paint::starPath(cr, cx + r * 0.03, cy + r * 0.06, r * 0.8, r * 0.5, 5);
  // The first star is a shadow, shifted right by 0.03 r and down by 0.06 r. Stroking as well as
  // filling it widens it to match the rimmed star drawn over it.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, r * 0.22);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  paint::starPath(cr, cx, cy, r * 0.78, r * 0.48, 5);
  // The rim is painted before the face. Half of its 0.2 r width falls inside the outline and is
  // covered by the fill below, leaving 0.1 r visible. Both branches must leave the path in place
  // for that fill.
  cairo_set_line_width(cr, r * 0.2);
  if (sign) {
    paint::goldStroke(cr, r * 0.2);
  } else {
    cairo_set_source_rgb(cr, 0.42, 0.43, 0.48);
    cairo_stroke_preserve(cr);
  }
  // The inner circle sits up and to the left of the centre, so the white highlight looks lit from
  // that side.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.3, r * 0.05, cx, cy, r * 0.85);
  const Rgb light = paint::lighter(base, 0.75), deep = paint::lighter(base, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.45, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (sign) {
    // The sign's symbol peeks from the top point, clear of the level number in the centre.
    paint::text(cr, sign->glyph, "DejaVu Sans", r * 0.3, cx, cy - r * 0.5, paint::darker(base, 0.35));
    paint::sparkle(cr, cx + r * 0.55, cy - r * 0.55, r * 0.22, 0.9);
  }
  cairo_restore(cr);
}

// Ears come first so that the body ellipse covers their inner ends, then the face and symbol go on
// top. signIndex is zero-based and only picks the ear style; sign supplies the colour and glyph.
void mascot(cairo_t* cr, const ZodiacSign& sign, int signIndex, double cx, double cy, double r) {
  const Rgb body = paint::lighter(sign.rgb(), 0.2);
  // The floor of 1 keeps outlines visible on small icons; it takes over when r is below about
  // 16.7.
  const double line = std::max(1.0, r * 0.06);
  cairo_save(cr);
  // Ears by sign: horns (ram, bull, goat), claws (crab, scorpion), fins (fish, water), round ears else.
  const int style = (signIndex == 0 || signIndex == 1 || signIndex == 9) ? 0
                    : (signIndex == 3 || signIndex == 7)                 ? 1
                    : (signIndex == 10 || signIndex == 11)               ? 2
                                                                         : 3;
  for (int side = 0; side < 2; ++side) {
    // k mirrors the x offsets about cx, so one set of coordinates draws both ears.
    const double k = side == 0 ? -1 : 1;
    switch (style) {
      case 0:
        cairo_move_to(cr, cx + k * r * 0.35, cy - r * 0.45);
        cairo_curve_to(cr, cx + k * r * 0.9, cy - r * 0.9, cx + k * r * 1.0, cy - r * 0.2, cx + k * r * 0.7,
                       cy - r * 0.1);
        cairo_curve_to(cr, cx + k * r * 0.75, cy - r * 0.45, cx + k * r * 0.55, cy - r * 0.5,
                       cx + k * r * 0.45, cy - r * 0.2);
        cairo_close_path(cr);
        outlineFill(cr, {0.95, 0.8, 0.45}, {1, 0.97, 0.8}, cy - r, cy, line);
        break;
      case 1:
        ellipsePath(cr, cx + k * r * 0.72, cy - r * 0.55, r * 0.24, r * 0.2);
        outlineFill(cr, paint::darker(body, 0.1), body, cy - r * 0.8, cy - r * 0.3, line);
        break;
      case 2:
        cairo_move_to(cr, cx + k * r * 0.6, cy);
        cairo_line_to(cr, cx + k * r * 0.98, cy - r * 0.35);
        cairo_line_to(cr, cx + k * r * 0.95, cy + r * 0.3);
        cairo_close_path(cr);
        outlineFill(cr, paint::darker(body, 0.15), body, cy - r * 0.35, cy + r * 0.3, line);
        break;
      default:
        cairo_arc(cr, cx + k * r * 0.55, cy - r * 0.55, r * 0.25, 0, 2 * kPi);
        outlineFill(cr, paint::darker(body, 0.1), body, cy - r * 0.8, cy - r * 0.3, line);
        break;
    }
  }
  // The ellipse spans cy - 0.6 r to cy + 0.7 r, the same range as the gradient passed below;
  // change them together.
  ellipsePath(cr, cx, cy + r * 0.05, r * 0.7, r * 0.65);
  outlineFill(cr, body, paint::lighter(body, 0.45), cy - r * 0.6, cy + r * 0.7, line);
  // Face.
  for (int side = 0; side < 2; ++side) {
    const double k = side == 0 ? -1 : 1;
    cairo_arc(cr, cx + k * r * 0.25, cy - r * 0.02, r * 0.1, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.12, 0.08, 0.2);
    cairo_fill(cr);
    // The highlight's 0.035 r shift is not multiplied by k, so both eyes catch light from the same
    // side instead of mirroring each other.
    cairo_arc(cr, cx + k * r * 0.25 + r * 0.035, cy - r * 0.06, r * 0.035, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    ellipsePath(cr, cx + k * r * 0.45, cy + r * 0.2, r * 0.1, r * 0.06);
    cairo_set_source_rgba(cr, 1, 0.4, 0.5, 0.6);
    cairo_fill(cr);
  }
  // With y pointing down, angles between 0 and pi lie below the centre, so this arc is a smile.
  cairo_arc(cr, cx, cy + r * 0.18, r * 0.14, 0.15 * kPi, 0.85 * kPi);
  cairo_set_source_rgb(cr, 0.35, 0.12, 0.15);
  cairo_set_line_width(cr, line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  paint::text(cr, sign.glyph, "DejaVu Sans", r * 0.4, cx, cy - r * 0.4, paint::darker(sign.rgb(), 0.45));
  cairo_restore(cr);
}

// The cut repeats every four signs, so indices 1, 5 and 9 share the octagon and differ by colour.
// All branches only build a path; the shading, outline and facets after them are common to every
// cut.
void gem(cairo_t* cr, const ZodiacSign& sign, int signIndex, double cx, double cy, double r) {
  const Rgb c = sign.rgb();
  cairo_save(cr);
  // cairo_save does not cover the path, so leftovers from the caller are cleared here. The polygon
  // cuts rely on it: with no current point, their first cairo_line_to acts as a move.
  cairo_new_path(cr);
  const int cut = signIndex % 4;
  if (cut == 0) {
    // Classic brilliant: a table, a crown and a pointed pavilion.
    const double pts[][2] = {{-0.55, -0.55}, {0.55, -0.55}, {0.95, -0.15}, {0, 0.9}, {-0.95, -0.15}};
    for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * r, cy + p[1] * r);
  } else if (cut == 1) {
    // Emerald cut octagon.
    const double pts[][2] = {{-0.45, -0.8}, {0.45, -0.8}, {0.8, -0.45}, {0.8, 0.45},
                             {0.45, 0.8},   {-0.45, 0.8}, {-0.8, 0.45}, {-0.8, -0.45}};
    for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * r, cy + p[1] * r);
  } else if (cut == 2) {
    paint::heartPath(cr, cx, cy + r * 0.1, r * 2.1);
  } else {
    // Teardrop.
    cairo_move_to(cr, cx, cy - r * 0.95);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.45, cx + r * 0.8, cy, cx + r * 0.8, cy + r * 0.3);
    // The first curve ends where this arc starts, at angle 0. Going to pi passes through the
    // bottom and ends at the left side, where the second curve climbs back to the tip.
    cairo_arc(cr, cx, cy + r * 0.3, r * 0.8, 0, kPi);
    cairo_curve_to(cr, cx - r * 0.8, cy, cx - r * 0.4, cy - r * 0.45, cx, cy - r * 0.95);
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  const Rgb hi = paint::lighter(c, 0.6), lo = paint::darker(c, 0.4);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  paint::source(cr, paint::darker(c, 0.6));
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  // Clipping uses up the outline and confines the facets and shine to the stone, so those lines
  // may overshoot it freely.
  cairo_clip(cr);
  // Facet lines fanning from the upper table.
  for (int i = 0; i < 5; ++i) {
    // i - 2 runs from -2 to 2, so the top ends spread to 0.56 r either side while the bottom ends
    // close in to 0.24 r. The lines are stroked together with the horizontal one below.
    cairo_move_to(cr, cx + (i - 2) * r * 0.28, cy - r * 0.3);
    cairo_line_to(cr, cx + (i - 2) * r * 0.12, cy + r * 0.9);
  }
  cairo_move_to(cr, cx - r, cy - r * 0.3);
  cairo_line_to(cr, cx + r, cy - r * 0.3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.6);
  cairo_line_to(cr, cx - r * 0.1, cy - r * 0.6);
  cairo_line_to(cr, cx - r * 0.35, cy - r * 0.1);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  // Drawn after the restore, because the clip would otherwise cut off rays reaching past the
  // stone.
  paint::sparkle(cr, cx + r * 0.45, cy - r * 0.55, r * 0.35, 1.0);
}

// Works from the pot upwards: rim over pot, leaves over stem, flower over the stem's top end.
void plant(cairo_t* cr, const ZodiacSign& sign, int signIndex, double cx, double cy, double r) {
  const double line = std::max(1.0, r * 0.05);
  cairo_save(cr);
  // Pot.
  cairo_move_to(cr, cx - r * 0.45, cy + r * 0.35);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.35);
  cairo_line_to(cr, cx + r * 0.33, cy + r * 0.95);
  cairo_line_to(cr, cx - r * 0.33, cy + r * 0.95);
  cairo_close_path(cr);
  outlineFill(cr, {0.78, 0.42, 0.22}, {0.95, 0.65, 0.4}, cy + r * 0.35, cy + r * 0.95, line);
  paint::roundedRect(cr, cx - r * 0.52, cy + r * 0.28, r * 1.04, r * 0.16, r * 0.05);
  outlineFill(cr, {0.82, 0.48, 0.25}, {0.98, 0.7, 0.45}, cy + r * 0.28, cy + r * 0.44, line);
  // Stem and leaves.
  cairo_move_to(cr, cx, cy + r * 0.3);
  cairo_curve_to(cr, cx - r * 0.05, cy, cx + r * 0.05, cy - r * 0.2, cx, cy - r * 0.35);
  cairo_set_source_rgb(cr, 0.2, 0.55, 0.2);
  cairo_set_line_width(cr, line * 1.6);
  cairo_stroke(cr);
  for (int side = 0; side < 2; ++side) {
    const double k = side == 0 ? -1 : 1;
    cairo_move_to(cr, cx, cy + r * 0.12);
    cairo_curve_to(cr, cx + k * r * 0.2, cy - r * 0.15, cx + k * r * 0.55, cy - r * 0.05, cx + k * r * 0.6,
                   cy + r * 0.05);
    cairo_curve_to(cr, cx + k * r * 0.45, cy + r * 0.2, cx + k * r * 0.2, cy + r * 0.22, cx, cy + r * 0.12);
    cairo_close_path(cr);
    outlineFill(cr, {0.25, 0.7, 0.3}, {0.55, 0.9, 0.5}, cy - r * 0.15, cy + r * 0.22, line);
  }
  // Flower in the sign's colour; the petal count differs by sign.
  const int petals = 4 + signIndex % 4;
  const Rgb petal = paint::lighter(sign.rgb(), 0.15);
  const double fy = cy - r * 0.45;
  for (int i = 0; i < petals; ++i) {
    // Subtracting a quarter turn puts the first petal straight up, as y points down.
    const double a = i * 2 * kPi / petals - kPi / 2;
    ellipsePath(cr, cx + std::cos(a) * r * 0.28, fy + std::sin(a) * r * 0.28, r * 0.2, r * 0.2);
    // The gradient is anchored to the flower's centre rather than to each petal, so the whole
    // bloom shades from top to bottom as one shape.
    outlineFill(cr, petal, paint::lighter(petal, 0.5), fy - r * 0.5, fy + r * 0.5, line);
  }
  // Petals stop 0.08 r short of the centre, and this 0.16 r disc covers that gap and their inner
  // outlines.
  cairo_arc(cr, cx, fy, r * 0.16, 0, 2 * kPi);
  outlineFill(cr, {1.0, 0.8, 0.2}, {1, 1, 0.7}, fy - r * 0.16, fy + r * 0.16, line);
  cairo_restore(cr);
}

void gameBackground(cairo_t* cr, const ZodiacSign& sign, int signIndex, double w, double h) {
  const Rgb tint = sign.rgb();
  tintedSky(cr, w, h, tint);
  // The seeds here and for nightSky depend only on signIndex, so each sign has its own repeatable
  // layout.
  SeededRandom random(1000 + static_cast<uint64_t>(signIndex));
  for (int i = 0; i < 3; ++i)
    paint::glow(cr, random.range(0, w), random.range(0, h), random.range(0.35, 0.6) * w, tint, 0.22);
  paint::nightSky(cr, w, h, 2000 + static_cast<uint64_t>(signIndex), 900, false);
  // A large faint sign symbol behind the constellation.
  cairo_push_group(cr);
  // The symbol is drawn at full strength into a group, and the group is then painted at 0.14,
  // which fades it as a single image.
  paint::text(cr, sign.glyph, "DejaVu Sans", w * 0.7, w * 0.5, h * 0.5, paint::lighter(tint, 0.3));
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.14);
  constellation(cr, sign, w * 0.1, h * 0.2, w * 0.8, h * 0.6, 1.0);
}

}  // namespace baker::zodiac
