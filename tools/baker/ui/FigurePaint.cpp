/*
 * Draws each figure onto the caller's cairo context as layered vector shapes, painted back to
 * front so that later parts hide the joins of earlier ones. The hand and the ship are drawn in a
 * unit space scaled to the requested size, while the meteor, the frozen ball and the prop icons
 * work in the caller's units. Solid parts of the hand, ship and brush share one helper that fills
 * and outlines the current path, and the prop icons reuse the dragon and the hand on top of a
 * button disc.
 */
#include "tools/baker/ui/FigurePaint.h"
#include "tools/baker/common/MathConstants.h"

#include <cmath>

#include "tools/baker/field/DragonPainter.h"
#include "tools/baker/ui/UiPaint.h"

namespace baker::figure {

namespace {

using paint::ellipsePath;

// Fills the current path with a vertical shade of the colour and outlines it in a dark tone.
void shaded(cairo_t* cr, Rgb c, double y0, double y1, double outline) {
  // y0 and y1 should be the top and bottom of the shape in current user units, since the gradient
  // runs just between them; outside that range the end colours simply continue.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  const Rgb hi = paint::lighter(c, 0.25), lo = paint::darker(c, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  // The path is kept here for the outline; the stroke below then clears it, so the next shape
  // starts from an empty path.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this one can be dropped before the
  // stroke.
  cairo_pattern_destroy(g);
  const Rgb line = paint::darker(c, 0.6);
  paint::source(cr, line);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

// Breathing changes only the pose, not the placement. The size turns into a scale for the painter,
// so 95 gives 0.5.
void dragon(cairo_t* cr, double cx, double cy, double size, bool breathing) {
  DragonPose pose;
  pose.eyes = DragonPose::Eyes::Happy;
  pose.armsUp = breathing ? 0.0 : 0.6;
  pose.mouth = breathing ? 1.0 : 0.4;
  pose.breath = breathing ? 0.7 : 0.0;
  // The painter's dragon is about 190 points tall at scale 1.
  DragonPainter(kDragonSkin, kDragonBelly).draw(cr, cx, cy, size / 190.0, pose);
}

void pointingHand(cairo_t* cr, double tipX, double tipY, double size) {
  const Rgb skin = {1.0, 0.84, 0.68};
  const double s = size;
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_scale(cr, s, s);
  // Line width in unit space: dividing by s cancels the scale above, which keeps outlines at least
  // 1.5 caller units wide. A size of 40 gives 1.5 / 40 and strokes 1.5 wide; a size of 100 gives
  // 2.5 / 100 and strokes 2.5 wide.
  const double l = std::max(1.5, s * 0.025) / s;
  // Sleeve cuff.
  paint::roundedRect(cr, -0.08, 0.78, 0.5, 0.2, 0.05);
  shaded(cr, {0.95, 0.95, 1.0}, 0.78, 0.98, l);
  // Palm / fist.
  paint::roundedRect(cr, -0.1, 0.36, 0.5, 0.46, 0.14);
  shaded(cr, skin, 0.36, 0.82, l);
  // Curled fingers.
  for (int i = 0; i < 3; ++i) {
    // Fingers are 0.11 wide but 0.1 apart, so neighbours overlap by 0.01 and no gap shows between
    // them.
    paint::roundedRect(cr, 0.1 + i * 0.1, 0.36, 0.11, 0.2, 0.05);
    shaded(cr, skin, 0.36, 0.56, l * 0.8);
  }
  // Thumb.
  ellipsePath(cr, -0.1, 0.55, 0.08, 0.13);
  shaded(cr, skin, 0.42, 0.68, l);
  // Index finger pointing up, tip at the origin.
  paint::roundedRect(cr, -0.07, 0.0, 0.15, 0.48, 0.075);
  // Drawn after the palm because its lower end, from 0.36 to 0.48, overlaps the palm's top. Its
  // upper edge is at y = 0, which puts the tip on the caller's point.
  shaded(cr, skin, 0.0, 0.48, l);
  ellipsePath(cr, 0.0, 0.06, 0.045, 0.03);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
}

void ship(cairo_t* cr, double cx, double cy, double size) {
  const double s = size;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Cancels the scale as in the hand; below a size of 60 the 1.2 minimum takes over.
  const double l = std::max(1.2, s * 0.02) / s;
  // Mast and sails.
  cairo_rectangle(cr, -0.015, -0.45, 0.03, 0.5);
  // The mast reaches down to 0.05 while the hull starts at 0.04, so the hull, painted later,
  // covers its foot. Keep that order if the parts move.
  shaded(cr, {0.55, 0.33, 0.15}, -0.45, 0.05, l * 0.6);
  cairo_move_to(cr, 0.03, -0.42);
  cairo_curve_to(cr, 0.3, -0.3, 0.36, -0.1, 0.34, 0.02);
  cairo_line_to(cr, 0.03, 0.02);
  cairo_close_path(cr);
  shaded(cr, {1.0, 0.97, 0.9}, -0.42, 0.02, l);
  cairo_move_to(cr, -0.03, -0.3);
  cairo_curve_to(cr, -0.2, -0.2, -0.26, -0.06, -0.25, 0.02);
  cairo_line_to(cr, -0.03, 0.02);
  cairo_close_path(cr);
  shaded(cr, {0.95, 0.9, 1.0}, -0.3, 0.02, l);
  paint::starPath(cr, 0.17, -0.14, 0.09, 0.04, 5);
  // The shade range is the star's own extent: centre -0.14 plus or minus the outer radius 0.09.
  // Moving the star means moving these two numbers as well.
  shaded(cr, {1.0, 0.8, 0.2}, -0.23, -0.05, l * 0.6);
  // Flag.
  cairo_move_to(cr, 0.015, -0.45);
  cairo_line_to(cr, 0.14, -0.41);
  cairo_line_to(cr, 0.015, -0.37);
  cairo_close_path(cr);
  shaded(cr, {0.9, 0.2, 0.25}, -0.45, -0.37, l * 0.6);
  // Hull.
  cairo_move_to(cr, -0.46, 0.04);
  cairo_line_to(cr, 0.46, 0.04);
  cairo_curve_to(cr, 0.4, 0.22, 0.3, 0.3, 0.15, 0.3);
  cairo_line_to(cr, -0.2, 0.3);
  cairo_curve_to(cr, -0.32, 0.3, -0.42, 0.2, -0.46, 0.04);
  cairo_close_path(cr);
  shaded(cr, {0.75, 0.42, 0.18}, 0.04, 0.3, l);
  cairo_rectangle(cr, -0.4, 0.1, 0.8, 0.04);
  paint::source(cr, {1.0, 0.8, 0.3});
  cairo_fill(cr);
  // Portholes sit at x = -0.18, 0 and 0.18. Each pass ends with a stroke that empties the path, so
  // no line joins one circle to the next.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, -0.18 + i * 0.18, 0.2, 0.035, 0, 2 * kPi);
    paint::source(cr, {0.3, 0.8, 1.0});
    cairo_fill_preserve(cr);
    paint::source(cr, {0.35, 0.2, 0.08});
    cairo_set_line_width(cr, l * 0.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void meteor(cairo_t* cr, double headX, double cy, double length, double r) {
  cairo_save(cr);
  // Tail: layered flames narrowing to the right.
  const Rgb flames[3] = {{1.0, 0.35, 0.1}, {1.0, 0.65, 0.15}, {1.0, 0.95, 0.6}};
  // Outermost flame first, each next one narrower and shorter: half-widths 1.5r, 1.15r and 0.8r,
  // lengths 1, 0.75 and 0.5 of the full tail. In reverse order the wide red flame would cover the
  // bright core.
  for (int i = 0; i < 3; ++i) {
    const double w = r * (1.5 - i * 0.35), len = length * (1.0 - i * 0.25);
    cairo_move_to(cr, headX, cy - w);
    cairo_curve_to(cr, headX + len * 0.4, cy - w * 0.9, headX + len * 0.7, cy - w * 0.3, headX + len, cy);
    cairo_curve_to(cr, headX + len * 0.7, cy + w * 0.3, headX + len * 0.4, cy + w * 0.9, headX, cy + w);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(headX, 0, headX + len, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, flames[i].r, flames[i].g, flames[i].b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, flames[i].r, flames[i].g, flames[i].b, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  paint::glow(cr, headX, cy, r * 2.2, {1.0, 0.6, 0.2}, 0.6);
  // Rocky head.
  cairo_arc(cr, headX, cy, r, 0, 2 * kPi);
  // The inner circle is shifted up and left of the centre, so the head looks lit from that side.
  cairo_pattern_t* rock = cairo_pattern_create_radial(headX - r * 0.3, cy - r * 0.3, r * 0.1, headX, cy, r);
  cairo_pattern_add_color_stop_rgb(rock, 0, 1.0, 0.85, 0.5);
  cairo_pattern_add_color_stop_rgb(rock, 0.5, 0.85, 0.4, 0.15);
  cairo_pattern_add_color_stop_rgb(rock, 1, 0.45, 0.15, 0.08);
  cairo_set_source(cr, rock);
  cairo_fill(cr);
  cairo_pattern_destroy(rock);
  for (int i = 0; i < 3; ++i) {
    // The craters zigzag across the head: offsets from its centre are (-0.3r, -0.2r), (0.05r,
    // 0.3r) and (0.4r, -0.2r), all well inside the rim.
    cairo_arc(cr, headX - r * 0.3 + i * r * 0.35, cy + (i % 2 ? 0.3 : -0.2) * r, r * 0.15, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.4, 0.12, 0.05, 0.6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void frozenBall(cairo_t* cr, double cx, double cy, double r) {
  // The bead goes first so that the translucent shell tints it from above.
  paint::gemBall(cr, cx, cy, r * 0.9, paint::ballColour(2));
  cairo_save(cr);
  // Ice shell: pale translucent hexagon-ish block with cracks.
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    // Starting at 30 degrees puts corners at the top and bottom and upright flat sides at left and
    // right, about 0.87r from the centre.
    const double a = kPi / 6 + i * kPi / 3;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* ice = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  cairo_pattern_add_color_stop_rgba(ice, 0, 0.9, 0.98, 1.0, 0.7);
  cairo_pattern_add_color_stop_rgba(ice, 1, 0.55, 0.8, 1.0, 0.45);
  cairo_set_source(cr, ice);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(ice);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, std::max(1.0, r * 0.07));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.1);
  cairo_line_to(cr, cx - r * 0.1, cy + r * 0.05);
  cairo_line_to(cr, cx + r * 0.2, cy - r * 0.35);
  // Returns to the bend of the first crack to start a branch; both belong to one path and are
  // stroked together.
  cairo_move_to(cr, cx - r * 0.1, cy + r * 0.05);
  cairo_line_to(cr, cx + r * 0.05, cy + r * 0.5);
  cairo_set_line_width(cr, std::max(0.8, r * 0.04));
  cairo_stroke(cr);
  cairo_restore(cr);
  paint::sparkle(cr, cx - r * 0.45, cy - r * 0.5, r * 0.3, 0.95);
}

void propIcon(cairo_t* cr, int propType, double cx, double cy, double r, bool pressed) {
  static const uint32_t discs[5] = {0x888888, 0xE8452A, 0x9B4DE8, 0x2A8CF0, 0x2DB85A};
  // Any type outside 1 to 4 becomes 0, which keeps the array index in range and draws a plain grey
  // disc with no figure.
  const int type = propType >= 1 && propType <= 4 ? propType : 0;
  uipaint::roundButton(cr, cx, cy, r, paint::hex(discs[type]),
                       pressed ? uipaint::Face::Big : uipaint::Face::Normal);
  // Figures are measured in s, so they grow with the disc: for r = 40, s is 50.
  const double s = r * 1.25;
  switch (type) {
    case 1:
      dragon(cr, cx - s * 0.1, cy + s * 0.04, s * 1.05, true);
      break;
    case 2:
      pointingHand(cr, cx - s * 0.02, cy - s * 0.42, s * 0.82);
      paint::sparkle(cr, cx + s * 0.22, cy - s * 0.3, s * 0.16, 1.0);
      paint::sparkle(cr, cx - s * 0.24, cy - s * 0.18, s * 0.1, 1.0);
      break;
    case 3: {
      cairo_save(cr);
      // A rainbow stroke and the brush making it.
      const Rgb bands[3] = {{1.0, 0.35, 0.35}, {1.0, 0.85, 0.3}, {0.4, 0.9, 0.5}};
      for (int i = 0; i < 3; ++i) {
        // Radii 0.4, 0.33 and 0.26 differ by exactly the line width of 0.07, so the bands touch
        // without gaps. Changing one number needs the other changed too.
        cairo_arc(cr, cx - s * 0.05, cy + s * 0.3, s * (0.4 - i * 0.07), kPi * 1.05, kPi * 1.6);
        paint::source(cr, bands[i]);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke(cr);
      }
      cairo_translate(cr, cx + s * 0.08, cy - s * 0.02);
      // With y pointing down this turns clockwise: the handle, drawn upwards, leans to the upper
      // right and the bristles point to the lower left.
      cairo_rotate(cr, kPi / 4);
      paint::roundedRect(cr, -s * 0.05, -s * 0.42, s * 0.1, s * 0.45, s * 0.04);
      shaded(cr, {0.75, 0.45, 0.2}, -s * 0.42, 0, s * 0.02);
      cairo_rectangle(cr, -s * 0.07, 0.0, s * 0.14, s * 0.08);
      shaded(cr, {0.85, 0.85, 0.9}, 0, s * 0.08, s * 0.02);
      cairo_move_to(cr, -s * 0.07, s * 0.08);
      cairo_curve_to(cr, -s * 0.08, s * 0.2, -s * 0.02, s * 0.3, 0, s * 0.34);
      cairo_curve_to(cr, s * 0.02, s * 0.3, s * 0.08, s * 0.2, s * 0.07, s * 0.08);
      cairo_close_path(cr);
      shaded(cr, {1.0, 0.45, 0.6}, s * 0.08, s * 0.34, s * 0.02);
      // Undoes the brush's shift and rotation, since the sparkle is placed from the icon's centre
      // again.
      cairo_restore(cr);
      paint::sparkle(cr, cx + s * 0.28, cy - s * 0.3, s * 0.14, 1.0);
      break;
    }
    case 4:
      // Chain links behind a bold "+5".
      cairo_save(cr);
      for (int i = 0; i < 3; ++i) {
        // Links are 0.32s wide at a spacing of 0.3s, so they overlap slightly; the middle one
        // hangs 0.04s lower.
        const double lx = cx - s * 0.3 + i * s * 0.3;
        paint::roundedRect(cr, lx - s * 0.16, cy - s * 0.08 + (i % 2) * s * 0.04, s * 0.32, s * 0.16,
                           s * 0.08);
      }
      cairo_set_source_rgba(cr, 0.85, 0.9, 1.0, 0.9);
      cairo_set_line_width(cr, s * 0.06);
      cairo_stroke(cr);
      cairo_restore(cr);
      paint::text(cr, "+5", "DejaVu Sans", s * 0.5, cx, cy, {1, 1, 0.9}, {0.1, 0.35, 0.15}, s * 0.08);
      break;
    default:
      break;
  }
}

}  // namespace baker::figure
