/*
 * Draws glossy buttons, icons and ornaments straight onto a caller's Cairo context, with sizes
 * largely given as fractions of the radius, side or box passed in. A button takes its colour from
 * the face, paints shadow, body and rim, then clips to the body for the gloss. The icon functions
 * paint nothing: they add contours to the current path, which fillIcon paints twice and then
 * clears, so a button has to be drawn before its icon's path is built. The ornaments paint
 * themselves completely. The current path is what passes from call to call, and cairo_save does
 * not protect it.
 */
#include "tools/baker/ui/UiPaint.h"
#include "tools/baker/common/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace baker::uipaint {

namespace {

// Both switched-off faces get the same grey; only faceScale tells them apart. The weights add up
// to 1, so a white base gives grey 1.0 and a pure red one 0.3, before the darkening.
Rgb faceColour(Rgb base, Face face) {
  switch (face) {
    case Face::Normal:
      return base;
    case Face::Big:
      return paint::lighter(base, 0.18);
    case Face::Disabled:
    case Face::DisabledSmall: {
      const double grey = 0.3 * base.r + 0.55 * base.g + 0.15 * base.b;
      return paint::darker({grey, grey, grey}, 0.25);
    }
  }
  return base;
}

// The gloss: a bright lens over the upper half of the current clip.
void gloss(cairo_t* cr, double x, double y, double w, double h) {
  // The gradient is in picture coordinates, so it becomes the source only after cairo_restore has
  // undone the ellipse's scale; set earlier, the fade would be stretched with it. The ellipse
  // spans y + 0.06 h to y + 0.54 h, just inside the fade's end at 0.55 h. The path must be empty
  // on entry, which the cairo_clip before each call sees to.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.65);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.05);
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h * 0.3);
  cairo_scale(cr, w * 0.42, h * 0.24);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

// The button functions do not apply this factor; the caller multiplies both body and icon by it so
// that they shrink together. A button in a 100-pixel picture gets radius 46 normally, 50 when
// pressed and 42 for the small switched-off face.
double faceScale(Face face) {
  switch (face) {
    case Face::Normal:
    case Face::Disabled:
      return 0.92;
    case Face::Big:
      return 1.0;
    case Face::DisabledSmall:
      return 0.84;
  }
  return 1.0;
}

// Expects an empty path, since cairo_arc would otherwise draw a line from the old point. The
// shadow reaches 1.04 r below the centre, so a caller who wants all of it leaves that much room.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base, Face face) {
  const Rgb c = faceColour(base, face);
  cairo_save(cr);
  // Drop shadow.
  cairo_arc(cr, cx + r * 0.04, cy + r * 0.07, r * 0.97, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  // The inner circle sits up and to the left of the centre, which puts the highlight there and the
  // deep colour at the opposite edge.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - 0.3 * r, cy - 0.4 * r, 0.1 * r, cx, cy, r);
  const Rgb hi = paint::lighter(c, 0.35), deep = paint::darker(c, 0.45);
  cairo_pattern_add_color_stop_rgb(body, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(body, 0.6, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(body, 1, deep.r, deep.g, deep.b);
  // The disc stops at 0.9 r so that a rim 0.16 r wide, centred on its edge, ends at 0.98 r and
  // stays within the radius asked for.
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * kPi);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  paint::goldStroke(cr, r * 0.16);
  // Clips to the disc path, which has to survive the fill and the rim stroke. Clipping also
  // empties the path for gloss, and the final restore lifts the clip again.
  cairo_clip(cr);
  gloss(cr, cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8);
  cairo_restore(cr);
}

void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base, Face face) {
  const Rgb c = faceColour(base, face);
  const double rim = h * 0.09;
  cairo_save(cr);
  paint::roundedRect(cr, x + rim * 0.4, y + rim * 0.9, w - rim * 0.8, h - rim * 1.2, h / 2);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_fill(cr);
  // The body is inset by half a rim, so the stroke centred on its edge stays inside the rectangle.
  // With h = 100 the rim is 9, the body starts at 4.5 and ends at 93.7, and the stroke ends at
  // 98.2.
  paint::roundedRect(cr, x + rim / 2, y + rim / 2, w - rim, h - rim * 1.2, (h - rim) / 2);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
  const Rgb hi = paint::lighter(c, 0.3), deep = paint::darker(c, 0.35);
  cairo_pattern_add_color_stop_rgb(body, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(body, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(body, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  paint::goldStroke(cr, rim);
  cairo_clip(cr);
  gloss(cr, x, y, w, h);
  cairo_restore(cr);
}

void fillIcon(cairo_t* cr, double alpha) {
  // The path is needed twice, and filling consumes it. The copy holds user-space points, so
  // appending it under the translation shifts the shadow by (1.5, 2.5) units, whatever the icon's
  // size.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2.5);
  cairo_append_path(cr, path);
  cairo_set_source_rgba(cr, 0.1, 0.05, 0.2, 0.45 * alpha);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  // With the even-odd rule an area covered by two contours stays empty, whatever their direction;
  // this is how the gear's hub and the bubble's eyes show. New icons have to allow for it where
  // their parts overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source_rgba(cr, 1, 1, 0.97, alpha);
  cairo_fill(cr);
  // The rule was changed outside the save and restore pair, so it is put back by hand. The caller
  // is left with Cairo's default, even if another rule was set before.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_path_destroy(path);
}

void crossPath(cairo_t* cr, double cx, double cy, double s) {
  // Each bar is t times the square root of 2 thick: for s = 100, a is 42, t is 11 and a bar
  // measures about 15.6 across.
  const double a = s * 0.42, t = s * 0.11;
  // Two crossed bars as one polygon.
  const double pts[][2] = {{-a, -a + t}, {-a + t, -a}, {0, -t}, {a - t, -a}, {a, -a + t}, {t, 0},
                           {a, a - t},   {a - t, a},   {0, t},  {-a + t, a}, {-a, a - t}, {-t, 0}};
  // After cairo_new_sub_path there is no current point, so the first cairo_line_to acts as a move.
  // Without it the icon would be joined to whatever contour came before.
  cairo_new_sub_path(cr);
  for (const auto& p : pts) cairo_line_to(cr, cx + p[0], cy + p[1]);
  cairo_close_path(cr);
}

void gearPath(cairo_t* cr, double cx, double cy, double s) {
  const int teeth = 8;
  const double outer = s * 0.46, inner = s * 0.36;
  cairo_new_sub_path(cr);
  // Each tooth takes four points 11.25 degrees apart: two on the outer radius for its top, two on
  // the inner one for the gap. The lines between the pairs form the flanks.
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * kPi / (teeth * 4);
    const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hub runs against the direction of the outline, so it is a hole under the winding rule as
  // well as under even-odd.
  cairo_arc_negative(cr, cx, cy, s * 0.15, 0, -2 * kPi);
  cairo_close_path(cr);
}

void arrowPath(cairo_t* cr, double cx, double cy, double s, bool right) {
  // Mirrors the x offsets about cx. For s = 100 the tip lies at cx + 42 for the right arrow and at
  // cx - 42 for the left one.
  const double k = right ? 1 : -1;
  const double pts[][2] = {{-0.38, -0.12}, {0.02, -0.12}, {0.02, -0.34}, {0.42, 0},
                           {0.02, 0.34},   {0.02, 0.12},  {-0.38, 0.12}};
  cairo_new_sub_path(cr);
  for (const auto& p : pts) cairo_line_to(cr, cx + k * p[0] * s, cy + p[1] * s);
  cairo_close_path(cr);
}

void notePath(cairo_t* cr, double cx, double cy, double s) {
  // Two beamed eighth notes.
  cairo_new_sub_path(cr);
  // An ellipse is a unit circle under a scale. Points are fixed when they are added, so restoring
  // the matrix at once keeps the head's shape and lets the stems use plain coordinates.
  cairo_save(cr);
  cairo_translate(cr, cx - s * 0.22, cy + s * 0.26);
  cairo_scale(cr, s * 0.15, s * 0.11);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx + s * 0.2, cy + s * 0.18);
  cairo_scale(cr, s * 0.15, s * 0.11);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  // The stems end at the heights of the head centres, 0.26 s and 0.18 s. The beam below starts at
  // the stem tops, so moving a head or stem means moving its partners too.
  cairo_rectangle(cr, cx - s * 0.1, cy - s * 0.34, s * 0.07, s * 0.6);
  cairo_rectangle(cr, cx + s * 0.32, cy - s * 0.42, s * 0.07, s * 0.6);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - s * 0.1, cy - s * 0.34);
  cairo_line_to(cr, cx + s * 0.39, cy - s * 0.42);
  cairo_line_to(cr, cx + s * 0.39, cy - s * 0.28);
  cairo_line_to(cr, cx - s * 0.1, cy - s * 0.2);
  cairo_close_path(cr);
}

void speakerPath(cairo_t* cr, double cx, double cy, double s, bool withWaves) {
  cairo_new_sub_path(cr);
  const double pts[][2] = {{-0.4, -0.13}, {-0.2, -0.13}, {0.04, -0.36},
                           {0.04, 0.36},  {-0.2, 0.13},  {-0.4, 0.13}};
  for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
  cairo_close_path(cr);
  if (!withWaves) return;
  for (int i = 0; i < 2; ++i) {
    // Each wave is a closed band, out along r1 and back along r0. For s = 100 the bands cover
    // radii 16 to 23 and 33 to 40.
    const double r0 = s * (0.16 + 0.17 * i), r1 = r0 + s * 0.07;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.06, cy, r1, -0.9, 0.9);
    cairo_arc_negative(cr, cx + s * 0.06, cy, r0, 0.9, -0.9);
    cairo_close_path(cr);
  }
}

void playPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - s * 0.26, cy - s * 0.38);
  cairo_line_to(cr, cx + s * 0.4, cy);
  cairo_line_to(cr, cx - s * 0.26, cy + s * 0.38);
  cairo_close_path(cr);
}

void retryPath(cairo_t* cr, double cx, double cy, double s) {
  const double r0 = s * 0.24, r1 = s * 0.38;
  cairo_new_sub_path(cr);
  // The ring sweeps 1.8 pi, or 324 degrees, and leaves a 36-degree gap at the top. The head sits
  // on the middle radius, 0.31 s, at the sweep's starting angle, so both arcs and the head have to
  // keep the same angle.
  cairo_arc(cr, cx, cy, r1, -kPi * 0.35, kPi * 1.45);
  cairo_arc_negative(cr, cx, cy, r0, kPi * 1.45, -kPi * 0.35);
  cairo_close_path(cr);
  // Arrow head at the open end.
  const double a = -kPi * 0.35, rm = (r0 + r1) / 2;
  const double hx = cx + rm * std::cos(a), hy = cy + rm * std::sin(a);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, hx - s * 0.2, hy - s * 0.12);
  cairo_line_to(cr, hx + s * 0.16, hy - s * 0.14);
  cairo_line_to(cr, hx + s * 0.06, hy + s * 0.22);
  cairo_close_path(cr);
}

void homePath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  const double pts[][2] = {{0, -0.42},   {0.42, -0.02}, {0.3, -0.02},  {0.3, 0.38},
                           {0.09, 0.38}, {0.09, 0.12},  {-0.09, 0.12}, {-0.09, 0.38},
                           {-0.3, 0.38}, {-0.3, -0.02}, {-0.42, -0.02}};
  for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
  cairo_close_path(cr);
}

void bagPath(cairo_t* cr, double cx, double cy, double s) {
  // A shop basket: handle arc and a trapezoid body.
  cairo_new_sub_path(cr);
  // With y growing downwards, pi to 2 pi is the upper half. The handle's feet stand at cy - 0.08
  // s, which is also the body's top edge.
  cairo_arc(cr, cx, cy - s * 0.08, s * 0.26, kPi, 2 * kPi);
  cairo_arc_negative(cr, cx, cy - s * 0.08, s * 0.18, 2 * kPi, kPi);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.08);
  cairo_line_to(cr, cx + s * 0.42, cy - s * 0.08);
  cairo_line_to(cr, cx + s * 0.32, cy + s * 0.38);
  cairo_line_to(cr, cx - s * 0.32, cy + s * 0.38);
  cairo_close_path(cr);
}

void cameraPath(cairo_t* cr, double cx, double cy, double s) {
  paint::roundedRect(cr, cx - s * 0.42, cy - s * 0.24, s * 0.56, s * 0.48, s * 0.08);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx + s * 0.16, cy - s * 0.06);
  cairo_line_to(cr, cx + s * 0.44, cy - s * 0.24);
  cairo_line_to(cr, cx + s * 0.44, cy + s * 0.24);
  cairo_line_to(cr, cx + s * 0.16, cy + s * 0.06);
  cairo_close_path(cr);
}

void bubblePath(cairo_t* cr, double cx, double cy, double s) {
  // Two overlapping chat bubbles with eyes.
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_translate(cr, cx - s * 0.1, cy - s * 0.08);
  cairo_scale(cr, s * 0.32, s * 0.26);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - s * 0.3, cy + s * 0.08);
  cairo_line_to(cr, cx - s * 0.36, cy + s * 0.26);
  cairo_line_to(cr, cx - s * 0.14, cy + s * 0.15);
  cairo_close_path(cr);
  for (int e = 0; e < 2; ++e) {
    cairo_new_sub_path(cr);
    // The eyes are drawn in the opposite direction to the bubble, which keeps them holes under
    // either fill rule.
    cairo_arc_negative(cr, cx - s * 0.22 + e * s * 0.22, cy - s * 0.12, s * 0.045, 0, -2 * kPi);
  }
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_translate(cr, cx + s * 0.3, cy + s * 0.24);
  cairo_scale(cr, s * 0.16, s * 0.13);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void offSlash(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - s * 0.36, cy - s * 0.36);
  cairo_line_to(cr, cx + s * 0.36, cy + s * 0.36);
  cairo_set_line_width(cr, s * 0.16);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // The same line is stroked twice, so the path is kept. The wider white stroke leaves an edge of
  // 0.03 s on each side of the red one.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, s * 0.1);
  cairo_set_source_rgb(cr, 0.88, 0.12, 0.12);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void dragonEgg(cairo_t* cr, double x, double y, double w, double h) {
  // The egg's half height is 0.44 h, so its outline runs from y + 0.12 h to exactly y + h and
  // stands on the bottom of the box. The outline stroke adds half its width below that.
  const double cx = x + w / 2, cy = y + h * 0.56;
  cairo_save(cr);
  paint::glow(cr, cx, cy, std::max(w, h) * 0.55, {1.0, 0.85, 0.4}, 0.35);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, w * 0.38, h * 0.44);
  // Egg outline: narrower at the top.
  cairo_move_to(cr, 0, -1);
  cairo_curve_to(cr, 0.62, -1, 1, -0.2, 1, 0.25);
  cairo_curve_to(cr, 1, 0.75, 0.55, 1, 0, 1);
  cairo_curve_to(cr, -0.55, 1, -1, 0.75, -1, 0.25);
  cairo_curve_to(cr, -1, -0.2, -0.62, -1, 0, -1);
  cairo_close_path(cr);
  // Undone before the stroke, because the unequal scale would make the line thicker in one
  // direction than in the other.
  cairo_restore(cr);
  cairo_pattern_t* shell =
      cairo_pattern_create_radial(cx - w * 0.12, cy - h * 0.2, w * 0.03, cx, cy, h * 0.5);
  cairo_pattern_add_color_stop_rgb(shell, 0, 1.0, 0.98, 0.85);
  cairo_pattern_add_color_stop_rgb(shell, 0.6, 1.0, 0.8, 0.35);
  cairo_pattern_add_color_stop_rgb(shell, 1, 0.8, 0.45, 0.1);
  cairo_set_source(cr, shell);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shell);
  cairo_set_source_rgb(cr, 0.55, 0.3, 0.05);
  cairo_set_line_width(cr, std::max(1.0, w * 0.035));
  cairo_stroke_preserve(cr);
  cairo_clip(cr);
  // Dragon spots.
  const double spots[][3] = {
      {-0.2, -0.05, 0.12}, {0.22, 0.12, 0.1}, {-0.05, 0.35, 0.09}, {0.12, -0.32, 0.07}};
  for (const auto& p : spots) {
    cairo_arc(cr, cx + p[0] * w, cy + p[1] * h, p[2] * w, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.85, 0.35, 0.1, 0.75);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Drawn after the restore, so the shell's clip does not cut the sparkle.
  paint::sparkle(cr, cx - w * 0.14, cy - h * 0.22, w * 0.14, 0.9);
}

void goldStar(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  paint::starPath(cr, cx + r * 0.05, cy + r * 0.08, r, r * 0.48, 5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  paint::starPath(cr, cx, cy, r * 0.92, r * 0.44, 5);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.35, r * 0.05, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 1.0, 0.8);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.82, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.5, 0.05);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // Round joins keep the outline from growing long spikes at the star's sharp tips.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_set_source_rgb(cr, 0.6, 0.33, 0.02);
  cairo_stroke(cr);
  paint::sparkle(cr, cx - r * 0.22, cy - r * 0.28, r * 0.3, 0.9);
  cairo_restore(cr);
}

void starSlot(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // Uses the same 0.92 and 0.44 factors as goldStar, so an earned star covers its slot exactly
  // when both get the same centre and radius.
  paint::starPath(cr, cx, cy, r * 0.92, r * 0.44, 5);
  cairo_set_source_rgba(cr, 0.1, 0.06, 0.25, 0.75);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_set_source_rgba(cr, 0.75, 0.6, 0.3, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
  const double fold = h * 0.35, tail = h * 0.6;
  const Rgb dark = paint::darker(base, 0.45);
  cairo_save(cr);
  // Tails behind the band, with a notch.
  for (int side = 0; side < 2; ++side) {
    // The right tail is the left one mirrored: k turns the offsets round and ex is the outer edge.
    // With h = 80 a tail is 48 long and its notch cuts 21.6 in.
    const double k = side == 0 ? 1 : -1;
    const double ex = side == 0 ? x : x + w;
    cairo_move_to(cr, ex + k * tail, y + fold);
    cairo_line_to(cr, ex, y + fold);
    cairo_line_to(cr, ex + k * tail * 0.45, y + fold + (h - fold) / 2);
    cairo_line_to(cr, ex, y + h);
    cairo_line_to(cr, ex + k * tail, y + h);
    cairo_close_path(cr);
    paint::source(cr, dark);
    cairo_fill(cr);
  }
  // The band.
  cairo_move_to(cr, x + tail * 0.7, y);
  // Both control points lie 0.12 h higher, which lifts the middle by three quarters of that. With
  // h = 80 the band rises 7.2 above y, so the caller has to leave room there for the bow and half
  // the rim.
  cairo_curve_to(cr, x + w * 0.35, y - h * 0.12, x + w * 0.65, y - h * 0.12, x + w - tail * 0.7, y);
  cairo_line_to(cr, x + w - tail * 0.7, y + h - fold);
  cairo_curve_to(cr, x + w * 0.65, y + h - fold - h * 0.12, x + w * 0.35, y + h - fold - h * 0.12,
                 x + tail * 0.7, y + h - fold);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h - fold);
  const Rgb hi = paint::lighter(base, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, base.r * 0.8, base.g * 0.8, base.b * 0.8);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  paint::goldStroke(cr, std::max(2.0, h * 0.07));
  // cairo_restore does not touch the path, so any band outline left by the stroke is dropped here.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void innerBox(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  paint::roundedRect(cr, x, y, w, h, std::min(w, h) * 0.12);
  cairo_set_source_rgba(cr, 0.05, 0.03, 0.18, 0.55);
  cairo_fill_preserve(cr);
  // The line is always 2 wide and centred on the edge, so it reaches 1 outside the rectangle;
  // callers have to inset the box.
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0.95, 0.78, 0.35, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace baker::uipaint
