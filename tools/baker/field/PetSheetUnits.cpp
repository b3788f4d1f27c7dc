// The two pets that shove balls around: a lovely star bunny and a little evil imp.

#include "tools/baker/common/MathConstants.h"
#include "tools/baker/field/FieldSheetUnits.h"

#include "tools/baker/common/AtlasPacker.h"
#include "tools/baker/common/Paint.h"
#include "tools/baker/field/BodyOutlines.h"

#include <cmath>

namespace baker {

namespace {

// Pets use the frame size of the balls, while their features are placed in fixed pixels around the
// centre.
constexpr int kPetFrame = outlines::kBallFrame;
constexpr double kPetCentre = kPetFrame / 2.0;

// One animation frame's pose. The tables in bakePetSheets fill it by position, so fields must not
// be reordered without them. Both pets read squash, lean, earTilt and blink; heart is for lovely,
// tail and grin are for evil.
struct PetPose {
  double squash = 1;   // vertical scale
  double lean = 0;     // radians
  // Mirrored per side, so a positive value spreads both ears or horns outwards.
  double earTilt = 0;  // radians, ears or horns
  bool blink = false;
  // Sideways shift of the evil pet's tail tip in pixels.
  double tail = 0;
  bool heart = false;  // lovely pet: a heart pops up
  double grin = 0;     // evil pet: 0 smirk .. 1 wide grin
};

using paint::ellipsePath;

// Draws around the caller's origin, so the pet's shift and lean apply here as well. Squash changes
// the vertical radius alone: 0.9 makes it 23.4 instead of 26. What the caller drew before gets
// covered, which hides the roots of ears, horns and tail.
void body(cairo_t* cr, Rgb skin, const PetPose& pose) {
  ellipsePath(cr, 0, 4, 27, 26 * pose.squash);
  // The inner circle sits up and to the left, which puts the highlight there and makes the body
  // look round.
  cairo_pattern_t* g = cairo_pattern_create_radial(-9, -8, 2, 0, 4, 32);
  const Rgb hi = paint::lighter(skin, 0.45), lo = paint::darker(skin, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  // The path is kept so that the outline follows the same ellipse.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  paint::source(cr, paint::darker(skin, 0.55));
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

Canvas lovely(const PetPose& pose) {
  Canvas c(kPetFrame, kPetFrame);
  cairo_t* cr = c.cr();
  const Rgb skin = paint::hex(0xFF9BC8);
  // The origin lies 4 pixels below the frame's centre, which leaves more room for the ears.
  // Everything after this leans around that point.
  cairo_translate(cr, kPetCentre, kPetCentre + 4);
  cairo_rotate(cr, pose.lean);
  // Long ears.
  for (int side : {-1, 1}) {
    // Each ear has its own shift and turn, so the state is restored before the next ear and before
    // the body.
    cairo_save(cr);
    cairo_translate(cr, side * 10, -16);
    cairo_rotate(cr, side * (0.25 + pose.earTilt));
    ellipsePath(cr, 0, -14, 6.5, 15);
    paint::source(cr, skin);
    cairo_fill_preserve(cr);
    paint::source(cr, paint::darker(skin, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ellipsePath(cr, 0, -13, 3, 10);
    cairo_set_source_rgb(cr, 1, 0.85, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  body(cr, skin, pose);
  // Face: big eyes, blush, a small smile, a star on the forehead.
  for (int side : {-1, 1}) {
    if (pose.blink) {
      // With y pointing down, these angles give the upper part of a circle, so a closed eye is an
      // upward bow.
      cairo_arc(cr, side * 9, 2, 5, 1.1 * kPi, 1.9 * kPi);
      cairo_set_source_rgb(cr, 0.2, 0.1, 0.2);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
    } else {
      ellipsePath(cr, side * 9, 1, 5, 6.5);
      cairo_set_source_rgb(cr, 0.18, 0.08, 0.22);
      cairo_fill(cr);
      // The glint is shifted to the right in both eyes rather than mirrored, as if lit from one
      // side.
      cairo_arc(cr, side * 9 + 1.6, -1.5, 1.8, 0, 2 * kPi);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill(cr);
    }
    ellipsePath(cr, side * 16, 10, 4.5, 2.8);
    cairo_set_source_rgba(cr, 1, 0.35, 0.5, 0.5);
    cairo_fill(cr);
  }
  // The lower part of a circle, open at the top, makes the smile.
  cairo_arc(cr, 0, 9, 4, 0.15 * kPi, 0.85 * kPi);
  cairo_set_source_rgb(cr, 0.4, 0.1, 0.2);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  paint::starPath(cr, 0, -12, 5, 2.2, 5);
  cairo_set_source_rgb(cr, 1, 0.92, 0.4);
  cairo_fill(cr);
  if (pose.heart) {
    paint::heartPath(cr, 18, -22, 14);
    cairo_set_source_rgb(cr, 1, 0.25, 0.45);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  return c;
}

Canvas evil(const PetPose& pose) {
  Canvas c(kPetFrame, kPetFrame);
  cairo_t* cr = c.cr();
  const Rgb skin = paint::hex(0x7A4BD1);
  cairo_translate(cr, kPetCentre, kPetCentre + 3);
  cairo_rotate(cr, pose.lean);
  // Arrow tail behind.
  cairo_new_path(cr);
  // The tail starts inside the body's ellipse, so the body drawn later hides its root.
  cairo_move_to(cr, 18, 18);
  // The start and the first control point are fixed and the rest moves with the pose, so the tail
  // bends instead of sliding. Its tip ranges from x 20 to 32 for tail values of -6 to 6.
  cairo_curve_to(cr, 32, 22, 30 + pose.tail, 4, 26 + pose.tail, -6);
  cairo_set_source_rgb(cr, 0.3, 0.15, 0.45);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  paint::starPath(cr, 26 + pose.tail, -8, 5, 2, 3, 0);
  cairo_set_source_rgb(cr, 0.9, 0.2, 0.3);
  cairo_fill(cr);
  // Horns.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, side * 13, -17);
    cairo_rotate(cr, side * (0.35 + pose.earTilt));
    cairo_move_to(cr, -5, 2);
    // The base is the same for both horns; the point alone is mirrored and curves outwards.
    cairo_curve_to(cr, -4, -8, -1, -13, side * 3.0, -17);
    cairo_line_to(cr, 5, 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 0.85, 0.4);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.5, 0.3, 0.05);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  body(cr, skin, pose);
  // Narrow slanted eyes, a fanged grin.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    if (pose.blink) {
      cairo_move_to(cr, side * 4, 1);
      cairo_line_to(cr, side * 15, -1);
      cairo_set_source_rgb(cr, 1, 0.9, 0.3);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
      // A closed eye is just the slit, so the eye shape and the pupil are skipped.
      continue;
    }
    // The upper edge falls from the outer corner towards the nose, which gives the scowl.
    cairo_move_to(cr, side * 3, -2);
    cairo_line_to(cr, side * 15, -6);
    cairo_line_to(cr, side * 13, 3);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 0.9, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, side * 10, -1.5, 1.8, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.2, 0, 0.1);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // Grin widens and deepens the mouth together: at 0 it is 18 wide with control points at y 14, at
  // 1 it is 28 wide with them at y 20.
  const double w = 9 + 5 * pose.grin;
  cairo_move_to(cr, -w, 10);
  cairo_curve_to(cr, -w / 2, 14 + 6 * pose.grin, w / 2, 14 + 6 * pose.grin, w, 10);
  cairo_set_source_rgb(cr, 0.2, 0.02, 0.15);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    // The fangs move down by up to 2 pixels as the grin deepens, and keep their size.
    cairo_move_to(cr, side * 5 - 2, 12.5 + 2 * pose.grin);
    cairo_line_to(cr, side * 5 + 2, 12.5 + 2 * pose.grin);
    cairo_line_to(cr, side * 5, 17 + 2 * pose.grin);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  }
  return c;
}

}  // namespace

void bakePetSheets(BakeContext& context) {
  {
    // Squash and stretch, ears flopping, a blink and a heart.
    const PetPose poses[6] = {{1.0, 0, 0, false, 0, false, 0},         {0.9, -0.08, 0.25, false, 0, false, 0},
                              {1.06, 0.08, -0.15, false, 0, false, 0}, {0.94, 0.0, 0.35, true, 0, false, 0},
                              {1.04, -0.1, -0.2, false, 0, true, 0},   {0.96, 0.12, 0.15, false, 0, true, 0}};
    AtlasPacker sheet;
    // Poses count from 0 and file names from 1, so the blink in poses[3] is petlovely_4.png. The
    // heart shows in the last two frames.
    for (int i = 0; i < 6; ++i) sheet.add("petlovely_" + std::to_string(i + 1) + ".png", lovely(poses[i]));
    sheet.write(context, "effect/petlovely_anima.plist", "AnimationManager: lovely pet (9); Pet type 600");
  }
  {
    // A sly sway, tail flicks, a squint and a widening grin.
    const PetPose poses[6] = {{1.0, 0, 0, false, 0, false, 0},
                              {0.95, 0.1, 0.15, false, 4, false, 0.4},
                              {1.05, -0.1, -0.1, false, -4, false, 0.7},
                              {0.92, 0, 0.2, true, 6, false, 0.2},
                              {1.04, 0.14, -0.15, false, -6, false, 1.0},
                              {0.97, -0.14, 0.1, false, 2, false, 1.0}};
    AtlasPacker sheet;
    // The squint is petevil_4.png. The tail changes sides from frame to frame, and the last two
    // frames have the full grin.
    for (int i = 0; i < 6; ++i) sheet.add("petevil_" + std::to_string(i + 1) + ".png", evil(poses[i]));
    sheet.write(context, "effect/petevil_anima.plist", "AnimationManager: evil pet (10); Pet type 601");
  }
}

}  // namespace baker
