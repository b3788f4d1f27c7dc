/*
 * Draws one dragon pose with cairo, from back to front. draw() moves the origin to the body centre
 * and applies the scale, so the shapes are written in fixed dragon units with y pointing down. The
 * wing, body, arms and head each add their own transform between a save and a restore, which keeps
 * a pose value from moving other parts. The helpers draw in whatever transform is current, so
 * eyes, tears and flame follow the head.
 */
#include "tools/baker/field/DragonPainter.h"
#include "tools/baker/common/MathConstants.h"

#include <cmath>

namespace baker {

namespace {

using paint::ellipsePath;

// Fills and then outlines the current path, so the caller must build the path first; x, y and r
// only place the gradient. The light sits up and to the left: for the body, with r = 46, its
// centre is 13.8 left of and 18.4 above the middle. The stroke at the end clears the path.
void shaded(cairo_t* cr, Rgb c, double x, double y, double r) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.4, r * 0.1, x, y, r * 1.2);
  const Rgb hi = paint::lighter(c, 0.3), lo = paint::darker(c, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  paint::source(cr, paint::darker(c, 0.6));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

// The inner flag only mirrors the sad brow: false makes it rise to the right and true makes it
// fall, so the high ends of both brows face each other.
void eye(cairo_t* cr, double x, double y, DragonPose::Eyes eyes, bool inner) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (eyes) {
    case DragonPose::Eyes::Open:
    case DragonPose::Eyes::Sad:
      ellipsePath(cr, x, y, 7.5, 9);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0.15, 0.1, 0.1);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      ellipsePath(cr, x + 1.5, y + (eyes == DragonPose::Eyes::Sad ? 2.5 : 0.5), 4.5, 5.5);
      cairo_set_source_rgb(cr, 0.12, 0.08, 0.15);
      cairo_fill(cr);
      cairo_arc(cr, x + 3, y - 2, 1.8, 0, 2 * kPi);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill(cr);
      if (eyes == DragonPose::Eyes::Sad) {
        // Brows slanting up towards the middle of the face.
        cairo_move_to(cr, x - 8, y - (inner ? 15 : 9));
        cairo_line_to(cr, x + 8, y - (inner ? 9 : 15));
        cairo_set_source_rgb(cr, 0.2, 0.12, 0.1);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
      }
      break;
    case DragonPose::Eyes::Closed:
      // With y down, angles between 0 and pi trace the lower half of the circle, which gives a
      // lowered lid. The happy eye uses the upper half and becomes an arch.
      cairo_arc(cr, x, y - 2, 7, 0.15 * kPi, 0.85 * kPi);
      cairo_set_source_rgb(cr, 0.15, 0.1, 0.1);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    case DragonPose::Eyes::Happy:
      cairo_arc(cr, x, y + 3, 7, 1.15 * kPi, 1.85 * kPi);
      cairo_set_source_rgb(cr, 0.15, 0.1, 0.1);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
  }
}

// Lays three flames over each other, each shorter and narrower than the last, from red to pale
// yellow. At length 1 they reach 95, 73 and 51 units; at 0.6 the outer one reaches 57. Width
// shrinks more slowly than length, so a short flame still looks full.
void flameBreath(cairo_t* cr, double x, double y, double length) {
  if (length <= 0) return;
  for (int layer = 0; layer < 3; ++layer) {
    const double w = (18 - layer * 5) * (0.6 + 0.4 * length), l = length * (95 - layer * 22);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - w * 0.3);
    cairo_curve_to(cr, x + l * 0.4, y - w, x + l * 0.8, y - w * 0.8, x + l, y);
    cairo_curve_to(cr, x + l * 0.8, y + w * 0.8, x + l * 0.4, y + w, x, y + w * 0.3);
    cairo_close_path(cr);
    static const double colours[3][4] = {{1, 0.3, 0.05, 0.85}, {1, 0.6, 0.1, 0.9}, {1, 0.95, 0.6, 0.95}};
    cairo_set_source_rgba(cr, colours[layer][0], colours[layer][1], colours[layer][2], colours[layer][3]);
    cairo_fill(cr);
  }
}

}  // namespace

void DragonPainter::draw(cairo_t* cr, double cx, double cy, double scale, const DragonPose& pose) const {
  cairo_save(cr);
  // This runs before the scale, so bodyY has to be multiplied by it: -44 at scale 0.95 lifts the
  // dragon 41.8 canvas points.
  cairo_translate(cr, cx, cy + pose.bodyY * scale);
  cairo_scale(cr, scale, scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // Tail with a spade tip.
  cairo_new_path(cr);
  cairo_move_to(cr, -30, 50);
  cairo_curve_to(cr, -70, 70, -85, 40 + pose.tail, -78, 18 + pose.tail);
  cairo_set_line_width(cr, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  paint::source(cr, paint::darker(skin_, 0.5));
  // Keeps the path for a second, narrower stroke; 14 under 10 leaves a dark rim 2 units wide on
  // both sides.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 10);
  paint::source(cr, skin_);
  cairo_stroke(cr);
  paint::starPath(cr, -78, 12 + pose.tail, 11, 5, 3, 0);
  paint::source(cr, paint::hex(0xF6C445));
  cairo_fill(cr);

  // Wing behind the body.
  cairo_save(cr);
  cairo_translate(cr, -18, -6);
  // The origin is now the wing's root, so the flap turns around the shoulder and the root stays in
  // place.
  cairo_rotate(cr, -0.3 + pose.wing);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -20, -40, -50, -50, -62, -40);
  cairo_curve_to(cr, -50, -30, -52, -20, -44, -14);
  cairo_curve_to(cr, -36, -12, -34, -4, -28, 2);
  cairo_close_path(cr);
  paint::source(cr, paint::lighter(skin_, 0.35), 0.95);
  cairo_fill_preserve(cr);
  paint::source(cr, paint::darker(skin_, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);

  // Feet, body, belly.
  ellipsePath(cr, -20, 78, 17, 10);
  shaded(cr, skin_, -20, 78, 17);
  ellipsePath(cr, 22, 78, 17, 10);
  shaded(cr, skin_, 22, 78, 17);
  cairo_save(cr);
  // Moves the origin to the level of the feet, so that squashing lowers the top of the body and
  // leaves its base on the ground. The width grows by 1 / sqrt(squash): a squash of 0.9 widens the
  // body by about 5 percent.
  cairo_translate(cr, 0, 78);
  cairo_scale(cr, 1 / std::sqrt(pose.squash), pose.squash);
  ellipsePath(cr, 0, -46, 44, 48);
  shaded(cr, skin_, 0, -46, 46);
  ellipsePath(cr, 10, -40, 26, 34);
  paint::source(cr, belly_);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -10, -62 + i * 14);
    cairo_curve_to(cr, 2, -56 + i * 14, 20, -56 + i * 14, 32, -62 + i * 14);
  }
  paint::source(cr, paint::darker(belly_, 0.25));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);

  // Arms: stubby, rotating up from the shoulder. Reaching arms start higher, stretch longer and
  // end in open paws, so a raised arm clears the shoulder line and reads as a cheer.
  auto arm = [&](double x, double y, double side) {
    const double reach = pose.armsReach;
    // The ellipse is centred at half - 1, so its shoulder end stays put while the far end moves
    // from 33 to 57 units as reach goes from 0 to 1.
    const double half = 17 + 12 * reach;  // half the arm's length
    // The front arm opens a little wider, so its paw clears the head it passes behind.
    const double wider = side > 0 ? 0.3 * reach : 0;
    cairo_save(cr);
    cairo_translate(cr, x + side * 3 * reach, y - 16 * reach);
    // The unrotated arm points straight down. At armsUp 0 it turns 0.5 radians inwards over the
    // belly; at 1 the angle is 0.5 - 3.1 = -2.6, which points up and outwards. Values slightly
    // above 1 bring it closer to vertical, and side mirrors the angle for the back arm.
    cairo_rotate(cr, side * (0.5 - pose.armsUp * 3.1 + wider));
    if (reach > 0) {
      // Three fingers spread around the tip, under the palm.
      const double tip = 2 * half - 4;
      for (double a : {-0.75, 0.0, 0.75}) {
        ellipsePath(cr, 7.5 * std::sin(a), tip + 7.5 * std::cos(a), 3.6 * reach, 4.2 * reach);
        shaded(cr, paint::lighter(skin_, 0.1), 7.5 * std::sin(a), tip + 7.5 * std::cos(a), 4);
      }
      // Paw sizes grow with reach, so the hand opens gradually: the palm radius is 5.6 at 0.6 and
      // 9 at 1.
      ellipsePath(cr, 0, tip, 8.5 * reach + 0.5, 8.5 * reach + 0.5);
      shaded(cr, paint::lighter(skin_, 0.1), 0, tip, 9);
      // The open palm shows its pad, so a paw over the head reads as a hand, not an ear.
      ellipsePath(cr, 0, tip + 1.5, 4.5 * reach, 4 * reach);
      paint::source(cr, belly_);
      cairo_fill(cr);
    }
    ellipsePath(cr, 0, half - 1, 8, half);
    shaded(cr, skin_, 0, half - 1, 10);
    cairo_restore(cr);
  };
  arm(-22, 14, -1);
  // A reaching front arm passes behind the head, so it never hides the face.
  if (pose.armsReach > 0) arm(26, 14, 1);

  // Head.
  cairo_save(cr);
  // The origin becomes the middle of the skull, so the tilt turns the head around its own centre.
  cairo_translate(cr, 16, -38 + pose.headDrop);
  cairo_rotate(cr, pose.headTilt);
  // Horns.
  for (double hx : {-14.0, 8.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 7, -28);
    cairo_curve_to(cr, hx - 6, -46, hx - 2, -52, hx + 4, -56);
    cairo_curve_to(cr, hx + 3, -44, hx + 6, -36, hx + 8, -28);
    cairo_close_path(cr);
    paint::source(cr, paint::hex(0xF6C445));
    cairo_fill_preserve(cr);
    paint::source(cr, paint::hex(0x8A5A10));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Drawn after the horns to cover their roots at y = -28.
  ellipsePath(cr, 0, 0, 38, 34);
  shaded(cr, skin_, 0, 0, 38);
  // Snout.
  ellipsePath(cr, 30, 10, 24, 17);
  shaded(cr, paint::lighter(skin_, 0.15), 30, 10, 24);
  ellipsePath(cr, 40, 4, 2.5, 2);
  ellipsePath(cr, 48, 6, 2.5, 2);
  paint::source(cr, paint::darker(skin_, 0.6));
  cairo_fill(cr);
  // Mouth.
  if (pose.mouth > 0.05) {
    ellipsePath(cr, 36, 20, 14, 3 + 9 * pose.mouth);
    cairo_set_source_rgb(cr, 0.45, 0.08, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.05, 0.05);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ellipsePath(cr, 36, 22 + 4 * pose.mouth, 7, 2 + 3 * pose.mouth);
    cairo_set_source_rgb(cr, 0.95, 0.45, 0.5);
    cairo_fill(cr);
  } else {
    cairo_new_path(cr);
    // With y down, a positive curve lowers the middle of the line into a smile and a negative one
    // raises it into a frown.
    const double curve = pose.eyes == DragonPose::Eyes::Sad ? -5 : 5;
    cairo_move_to(cr, 22, 18);
    cairo_curve_to(cr, 30, 18 + curve, 40, 18 + curve, 48, 16);
    cairo_set_source_rgb(cr, 0.25, 0.08, 0.08);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  // Cheeks and eyes.
  ellipsePath(cr, 8, 16, 7, 4);
  cairo_set_source_rgba(cr, 1, 0.45, 0.5, 0.45);
  cairo_fill(cr);
  eye(cr, -4, -6, pose.eyes, false);
  eye(cr, 18, -8, pose.eyes, true);
  // Tears: drops running down from both eyes, further each frame.
  if (pose.tears > 0) {
    for (double ex : {-4.0, 18.0}) {
      for (int d = 0; d < 3; ++d) {
        // The three drops are a third of the fall apart and wrap around at the end: a tearPhase of
        // 0.66 puts them at about 0.66, 0.99 and 0.33. Stronger tears fall further and are larger.
        const double t = std::fmod(pose.tearPhase + d / 3.0, 1.0);
        const double y = 4 + t * 44 * pose.tears;
        paint::symbolPath(cr, paint::Symbol::Drop, ex - 4 + t * 2, y, 9 + 5 * pose.tears);
        cairo_set_source_rgba(cr, 0.45, 0.75, 1.0, 0.9 * (1 - t * 0.5));
        cairo_fill(cr);
      }
    }
  }
  flameBreath(cr, 50, 20, pose.breath);
  cairo_restore(cr);

  // A stubby front arm is drawn after the head and lies over it. The two conditions exclude each
  // other, so the arm appears exactly once.
  if (pose.armsReach <= 0) arm(26, 14, 1);

  if (pose.cheer) {
    for (int i = 0; i < 6; ++i) {
      // Six stars stand 60 degrees apart and the ring turns 0.35 radians per phase step. The sine
      // below lets each star drift between 74 and 90 units from the centre.
      const double a = i * kPi / 3 + pose.cheerPhase * 0.35;
      const double r = 82 + 8 * std::sin(pose.cheerPhase + i);
      paint::starPath(cr, 10 + r * std::cos(a), 0 + r * 0.9 * std::sin(a), 9, 4, 5, a);
      // cheerPhase must not be negative, or the remainder could become a negative colour index.
      paint::source(cr, paint::ballColour((i + pose.cheerPhase) % 6), 0.95);
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace baker
