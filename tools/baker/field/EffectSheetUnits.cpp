// Effect sheets: chain links, lightning bolts, reward-ball overlays, meteor and fire.

#include "tools/baker/common/MathConstants.h"
#include "tools/baker/field/FieldSheetUnits.h"

#include "tools/baker/common/AtlasPacker.h"
#include "tools/baker/common/Paint.h"
#include "tools/baker/common/SeededRandom.h"
#include "tools/baker/field/BodyOutlines.h"

#include <cmath>
#include <vector>

namespace baker {

namespace {

// Overlays take the frame size of the ball outlines, so a changed ball frame resizes them too.
// Offsets such as 6, 19 or 30 below are plain pixels and do not scale with it.
constexpr int F = outlines::kBallFrame;
constexpr double C = F / 2.0;

// Numbers are not padded: "c_ball_" with 2 gives "c_ball_2.png".
std::string frameName(const std::string& stem, int n) {
  return stem + std::to_string(n) + ".png";
}

// A link between two chained balls: a gold energy rope with a pulse running along it.
Canvas chainLink(int phase) {
  Canvas c(72, 24);
  cairo_t* cr = c.cr();
  // The gradient runs across the rope, from y 4 to y 20, with alpha 0 at both ends, so the tube
  // fades out and shows no hard edge.
  cairo_pattern_t* tube = cairo_pattern_create_linear(0, 4, 0, 20);
  cairo_pattern_add_color_stop_rgba(tube, 0, 1, 0.8, 0.3, 0.0);
  cairo_pattern_add_color_stop_rgba(tube, 0.5, 1, 0.92, 0.55, 0.95);
  cairo_pattern_add_color_stop_rgba(tube, 1, 1, 0.8, 0.3, 0.0);
  cairo_rectangle(cr, 0, 4, 72, 16);
  cairo_set_source(cr, tube);
  cairo_fill(cr);
  cairo_pattern_destroy(tube);
  // Twisted strands whose twist moves with the phase.
  for (int strand = 0; strand < 2; ++strand) {
    cairo_new_path(cr);
    for (int x = 0; x <= 72; x += 2) {
      // The sine makes two full turns over the 72 pixels, so a strand leaves at the height where
      // it entered and links laid end to end join up. Each phase shifts it a quarter turn, which
      // closes the loop after four frames. Strand 1 runs half a turn behind: where one is near y
      // 17, the other is near y 7.
      const double y = 12 + 5 * std::sin((x / 72.0) * 4 * kPi + phase * kPi / 2 + strand * kPi);
      cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
  }
  // The pulse sits at x 9, 27, 45 and 63. One more step of 18 would be 81, which is x 9 of the
  // next link, so it seems to run on along the chain.
  paint::glow(cr, 9 + phase * 18, 12, 13, {1, 1, 0.85}, 0.95);
  paint::sparkle(cr, 9 + phase * 18, 12, 9, 1.0);
  return c;
}

// Adds a zigzag to the current path and leaves the stroking to strokeBolt. The two end points are
// exact, and the steps - 1 points between them are jittered. The ends must differ, because the
// length is a divisor.
void boltPath(cairo_t* cr, SeededRandom& random, double x0, double y0, double x1, double y1, int steps,
              double jitter) {
  cairo_move_to(cr, x0, y0);
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  for (int i = 1; i < steps; ++i) {
    const double t = double(i) / steps;
    // The offset goes along the unit normal, so points move sideways but still advance evenly from
    // start to end.
    const double off = random.range(-jitter, jitter);
    cairo_line_to(cr, x0 + dx * t + nx * off, y0 + dy * t + ny * off);
  }
  cairo_line_to(cr, x1, y1);
}

// Strokes the current path three times, from a wide faint blue to a narrow white core. A width of
// 3.2 gives lines of 11.2, 5.76 and 2.24. The first two strokes must preserve the path, and the
// last one clears it for the next bolt.
void strokeBolt(cairo_t* cr, double width, double alpha) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width * 3.5);
  cairo_set_source_rgba(cr, 0.45, 0.65, 1.0, 0.25 * alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width * 1.8);
  cairo_set_source_rgba(cr, 0.6, 0.85, 1.0, 0.6 * alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width * 0.7);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_stroke(cr);
}

// A bolt across the field: tall and thin, stretched to the bolt's length by the game.
Canvas bolt(int n) {
  Canvas c(48, 320);
  cairo_t* cr = c.cr();
  // Each frame has its own seed, so the zigzag jumps from frame to frame.
  SeededRandom random(4200 + n);
  cairo_rectangle(cr, 0, 0, 48, 320);
  cairo_pattern_t* haze = cairo_pattern_create_linear(0, 0, 48, 0);
  cairo_pattern_add_color_stop_rgba(haze, 0, 0.4, 0.6, 1, 0);
  // Odd frames get a haze of 0.24 and even frames 0.18, which makes the bolt flicker.
  cairo_pattern_add_color_stop_rgba(haze, 0.5, 0.5, 0.7, 1, 0.18 + 0.06 * (n % 2));
  cairo_pattern_add_color_stop_rgba(haze, 1, 0.4, 0.6, 1, 0);
  cairo_set_source(cr, haze);
  cairo_fill(cr);
  cairo_pattern_destroy(haze);
  // The bolt starts and ends on x 24 at the very top and bottom, so its ends stay put in all
  // frames. With a jitter of 9 and half the widest stroke, 5.6, it stays between x 9.4 and 38.6,
  // inside the canvas.
  boltPath(cr, random, 24, 0, 24, 320, 18, 9);
  strokeBolt(cr, 3.2, 1.0);
  for (int b = 0; b < 3; ++b) {
    // Side branches start on the centre axis, not on the jittered line, and run outwards and down.
    // Their thinner, slightly transparent stroke keeps the main bolt dominant.
    const double y = random.range(40, 280);
    const double side = random.unit() < 0.5 ? -1 : 1;
    boltPath(cr, random, 24, y, 24 + side * random.range(10, 20), y + random.range(20, 45), 4, 3);
    strokeBolt(cr, 1.4, 0.8);
  }
  return c;
}

// Overlay of a lightning ball: an upright bolt with arrow tips, showing the way it will strike.
Canvas lightningOverlay(int n, bool cross) {
  Canvas c(F, F);
  cairo_t* cr = c.cr();
  // The cross and the upright kind use separate seed ranges, so frames with the same number differ
  // in their zigzag.
  SeededRandom random((cross ? 5300 : 5200) + n);
  // The comparison counts as 0 or 1: the glow is 0.65 in frame 2 and 0.45 in the others, one pulse
  // per three frames.
  paint::glow(cr, C, C, 30, {0.5, 0.75, 1.0}, 0.45 + 0.2 * (n == 2));
  auto arm = [&](double x0, double y0, double x1, double y1) {
    // boltPath adds to whatever path is there and strokeBolt strokes all of it, so each arm starts
    // from an empty path.
    cairo_new_path(cr);
    boltPath(cr, random, x0, y0, x1, y1, 6, 4.5);
    strokeBolt(cr, 2.4, 1.0);
  };
  arm(C, 6, C, F - 6);
  if (cross) arm(6, C, F - 6, C);
  // Arrow tips at the bolt's ends.
  auto tip = [&](double x, double y, double dx, double dy) {
    // (dx, dy) is a unit direction. The point lies 7 pixels ahead and the base corners 6 pixels to
    // either side: tip(C, 8, 0, -1) has its point at y 1 and its base at y 8.
    cairo_move_to(cr, x + dx * 7, y + dy * 7);
    cairo_line_to(cr, x - dy * 6, y + dx * 6);
    cairo_line_to(cr, x + dy * 6, y - dx * 6);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
  };
  tip(C, 8, 0, -1);
  tip(C, F - 8, 0, 1);
  if (cross) {
    tip(8, C, -1, 0);
    tip(F - 8, C, 1, 0);
  }
  for (int s = 0; s < 3; ++s) paint::sparkle(cr, random.range(14, 58), random.range(14, 58), 4 + n, 0.9);
  return c;
}

// Overlay of a meteor ball: a comet circling inside the glass.
Canvas meteorOverlay(int n) {
  Canvas c(F, F);
  cairo_t* cr = c.cr();
  // Frame 1 has the head at the top, and each frame moves it a fourteenth of a turn, clockwise
  // because y points down. Frame 14 stops one step short of the top, so the loop has no doubled
  // frame.
  const double a = -kPi / 2 + (n - 1) * 2 * kPi / 14;
  const double r = 19;
  paint::glow(cr, C, C, 24, {1.0, 0.6, 0.2}, 0.35);
  // Drawn from the tail's end to the head, so that larger, brighter discs cover smaller ones. At i
  // 12 the radius is 1.9 and the alpha 0.10; at i 0 they are 8.5 and 0.82.
  for (int i = 12; i >= 0; --i) {
    const double t = a - i * 0.16;
    const double size = 8.5 - i * 0.55;
    cairo_arc(cr, C + r * std::cos(t), C + r * std::sin(t), std::max(1.0, size), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1.0, 0.45 + 0.04 * (12 - i), 0.1, 0.10 + 0.06 * (12 - i));
    cairo_fill(cr);
  }
  const double hx = C + r * std::cos(a), hy = C + r * std::sin(a);
  paint::glow(cr, hx, hy, 14, {1, 0.85, 0.4}, 1.0);
  cairo_arc(cr, hx, hy, 6, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 1, 0.97, 0.8);
  cairo_fill(cr);
  // A small red star in the middle marks the meteor ball at a glance.
  paint::starPath(cr, C, C, 9, 4, 5, n * 0.1);
  cairo_set_source_rgba(cr, 1, 0.35, 0.15, 0.9);
  cairo_fill(cr);
  return c;
}

// A teardrop standing on (x, y): two mirrored curves meet at the tip and a half circle closes the
// bottom. Sway moves the tip and the control points near it, while the base stays fixed. Any
// earlier path is dropped.
void flamePath(cairo_t* cr, double x, double y, double w, double h, double sway) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 2, y - h * 0.5, x + sway - w * 0.1, y - h * 0.7, x + sway, y - h);
  cairo_curve_to(cr, x + sway + w * 0.1, y - h * 0.7, x + w / 2, y - h * 0.5, x + w / 2, y);
  cairo_arc(cr, x, y, w / 2, 0, kPi);
  cairo_close_path(cr);
}

// Flames rising from a ring, leaving the middle clear so a bomb's colour and symbol show.
Canvas fire(int n) {
  Canvas c(100, 110);
  cairo_t* cr = c.cr();
  const double cx = 50, cy = 64;
  SeededRandom random(6100 + n);
  const int tongues = 11;
  // Layer 0 holds the wide red flames, layer 1 narrower yellow ones on top, turned by 0.12 radians
  // so that they do not sit exactly over the first.
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < tongues; ++i) {
      const double a = kPi + i * kPi / (tongues - 1) * 1.0 + (layer ? 0.12 : 0);
      // The angles cover half a turn, where the sine is negative, and the factor -0.55 turns that
      // into a downward bulge. In layer 0 the outer tongues stand at y 76 and the middle one at y
      // 92.5, the near side of a flattened ring.
      const double x = cx + 36 * std::cos(a) * 0.95, y = cy + 30 * std::sin(a) * -0.55 + 12;
      // The frame number moves the wave on, and i * 2.3 keeps neighbouring tongues out of step.
      const double phase = n * 1.7 + i * 2.3;
      const double h = (layer ? 26 : 38) + 12 * std::sin(phase) + random.range(-3, 3);
      const double sway = 6 * std::sin(phase * 1.3 + 1);
      flamePath(cr, x, y, layer ? 10 : 15, h, sway);
      // Each flame needs its own gradient, because it must reach alpha 0 exactly at that flame's
      // tip, whatever its height.
      cairo_pattern_t* g = cairo_pattern_create_linear(0, y - h, 0, y + 6);
      if (layer) {
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.6, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.95, 0.5, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.8, 0.9);
      } else {
        cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.15, 0.05, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.35, 0.05, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.15, 0.95);
      }
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
  }
  // A glowing ring at the base and a few embers.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 12);
  cairo_scale(cr, 1, 0.45);
  cairo_arc(cr, 0, 0, 36, 0, 2 * kPi);
  // The scale flattens the circle while the path is built. It is undone before the stroke, so the
  // line stays 5 wide all round; cairo keeps the path across the restore.
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 0.6, 0.15, 0.7);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (int e = 0; e < 5; ++e) {
    cairo_arc(cr, random.range(20, 80), random.range(4, 40), random.range(1.2, 2.5), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 0.8, 0.3, 0.9);
    cairo_fill(cr);
  }
  return c;
}

}  // namespace

void bakeEffectSheets(BakeContext& context) {
  const std::string anims = "AnimationManager: ";
  {
    AtlasPacker sheet;
    // File names count from 1, but chainLink takes a phase from 0 to 3.
    for (int n = 1; n <= 4; ++n) sheet.add(frameName("line", n), chainLink(n - 1));
    sheet.write(context, "effect/line.plist", anims + "chain animation (0): links of a drawn chain, guides");
  }
  {
    AtlasPacker sheet;
    for (int n = 1; n <= 4; ++n) sheet.add(frameName("lightning", n), bolt(n));
    sheet.write(context, "effect/lightning.plist",
                anims + "lightning animation (1): bolts of lightning balls");
  }
  {
    AtlasPacker sheet;
    for (int n = 1; n <= 3; ++n) sheet.add(frameName("c_ball_", n), lightningOverlay(n, true));
    sheet.write(context, "effect/crosslightning_anim.plist", anims + "cross lightning ball (3)");
  }
  {
    AtlasPacker sheet;
    for (int n = 1; n <= 3; ++n) sheet.add(frameName("v_ball_", n), lightningOverlay(n, false));
    sheet.write(context, "effect/lightning_anim.plist", anims + "lightning ball (2)");
  }
  {
    AtlasPacker sheet;
    for (int n = 1; n <= 4; ++n) sheet.add(frameName("fire_", n), fire(n));
    sheet.write(context, "effect/fire_anim.plist", anims + "fire (7): bombs, fire dragon strike, black hole");
  }
  {
    AtlasPacker sheet;
    // The count must match the 14 that meteorOverlay divides the turn by, or the comet would jump
    // when the animation repeats.
    for (int n = 1; n <= 14; ++n) sheet.add(frameName("m_ball_", n), meteorOverlay(n));
    sheet.write(context, "effect/meteor_anim.plist", anims + "meteor ball (8)");
  }
}

}  // namespace baker
