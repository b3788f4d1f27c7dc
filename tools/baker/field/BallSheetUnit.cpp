// image/ball_all: every frame the field's batch node draws (balls, their layers, halo, cover,
// egg, rock, crystal ball, black hole).

#include "tools/baker/common/MathConstants.h"
#include "tools/baker/field/FieldSheetUnits.h"

#include "tools/baker/common/AtlasPacker.h"
#include "tools/baker/common/Paint.h"
#include "tools/baker/common/SeededRandom.h"
#include "tools/baker/field/BodyOutlines.h"

#include <cmath>

namespace baker {

namespace {

constexpr int F = outlines::kBallFrame;
constexpr double C = F / 2.0;

void outlinePath(cairo_t* cr, const Polygon& p, double cx, double cy) {
  cairo_new_path(cr);
  for (Pt v : p) cairo_line_to(cr, cx + v.x, cy - v.y);
  cairo_close_path(cr);
}

Canvas cover() {
  // Drawn additively over the ball: a bright rim and a soft inner light.
  Canvas c(F, F);
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_radial(C, C, 20, C, C, 36);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 0.95, 0.6, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 0.92, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_arc(cr, C, C, 36, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  paint::sparkle(cr, C - 14, C - 16, 9, 0.9);
  return c;
}

Canvas halo() {
  Canvas c(100, 100);
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_radial(50, 50, 30, 50, 50, 50);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.4, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.25, 1, 0.92, 0.45, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.8, 0.3, 0.5);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
  cairo_arc(cr, 50, 50, 50, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int i = 0; i < 4; ++i)
    paint::sparkle(cr, 50 + 40 * std::cos(i * kPi / 2 + 0.4), 50 + 40 * std::sin(i * kPi / 2 + 0.4), 8, 0.9);
  return c;
}

Canvas ice() {
  // One frost layer: a thin glaze over the whole bead and thick frost only on the rim of the
  // upper half, so the bead's colour and symbol read through the middle. The second layer is
  // this one turned 180 degrees and frosts the lower rim.
  Canvas c(F, F);
  cairo_t* cr = c.cr();
  cairo_arc(cr, C, C, 35.5, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.80, 0.94, 1.0, 0.16);
  cairo_fill(cr);
  cairo_save(cr);
  // The rim band of the upper half, with a jagged inner edge.
  cairo_arc(cr, C, C, 35.5, kPi, 2 * kPi);
  for (int i = 0; i <= 12; ++i) {
    const double a = 2 * kPi - i * kPi / 12;
    const double r = (i % 2) ? 24.5 : 27.5;
    cairo_line_to(cr, C + r * std::cos(a), C + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* frost = cairo_pattern_create_linear(0, 0, 0, C);
  cairo_pattern_add_color_stop_rgba(frost, 0, 0.95, 1, 1, 0.80);
  cairo_pattern_add_color_stop_rgba(frost, 1, 0.75, 0.92, 1, 0.55);
  cairo_set_source(cr, frost);
  cairo_fill(cr);
  cairo_pattern_destroy(frost);
  // Cracks in the frost band.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_set_line_width(cr, 1.3);
  cairo_move_to(cr, C - 6, 2);
  cairo_line_to(cr, C - 2, 9);
  cairo_line_to(cr, C - 8, 12);
  cairo_move_to(cr, 9, 17);
  cairo_line_to(cr, 15, 21);
  cairo_move_to(cr, F - 12, 14);
  cairo_line_to(cr, F - 18, 20);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_arc(cr, C, C, 34.8, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0.9, 0.98, 1, 0.9);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  paint::sparkle(cr, 18, 10, 6, 1.0);
  return c;
}

Canvas nail() {
  // The frame is the bead's own size and the nail sits on its lower right rim, so the sprite can
  // be centred on the bead without hiding the symbol in the middle.
  Canvas c(F, F);
  cairo_t* cr = c.cr();
  const double x = F - 15, y = F - 15, r = 11;
  cairo_arc(cr, x + 1.5, y + 2, r, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 0, 0, 0.1, 0.35);
  cairo_fill(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(x - 4, y - 4, 1.5, x, y, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.98, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.62, 0.66, 0.74);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.30, 0.32, 0.40);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.28);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A star-shaped slot: the nail of a star smith.
  paint::starPath(cr, x, y, 6.5, 2.8, 4, kPi / 4);
  cairo_set_source_rgb(cr, 0.25, 0.26, 0.34);
  cairo_fill(cr);
  return c;
}

Canvas net() {
  // Thin, wide-meshed cords that fade over the middle, so the bead's colour and symbol read
  // through the net; the knots sit only on the outer part of the mesh.
  Canvas c(F, F);
  cairo_t* cr = c.cr();
  constexpr double kMesh = 17;
  constexpr int kCords = 3;
  cairo_push_group(cr);
  cairo_arc(cr, C, C, 35, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, kPi / 4);
  for (int i = -kCords; i <= kCords; ++i) {
    const double d = (i + 0.5) * kMesh;
    cairo_move_to(cr, d, -60);
    cairo_line_to(cr, d, 60);
    cairo_move_to(cr, -60, d);
    cairo_line_to(cr, 60, d);
  }
  cairo_set_line_width(cr, 2.0);
  cairo_set_source_rgb(cr, 0.42, 0.26, 0.08);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgb(cr, 1.0, 0.84, 0.40);
  cairo_stroke(cr);
  for (int i = -kCords; i <= kCords; ++i)
    for (int j = -kCords; j <= kCords; ++j) {
      const double x = (i + 0.5) * kMesh, y = (j + 0.5) * kMesh;
      if (x * x + y * y < 22 * 22) continue;
      cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
      cairo_set_source_rgb(cr, 1.0, 0.9, 0.55);
      cairo_fill(cr);
    }
  cairo_pattern_t* net = cairo_pop_group(cr);
  cairo_pattern_t* fade = cairo_pattern_create_radial(C, C, 12, C, C, 30);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.2);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
  cairo_set_source(cr, net);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_pattern_destroy(net);
  cairo_arc(cr, C, C, 34, 0, 2 * kPi);
  paint::goldStroke(cr, 3);
  return c;
}

Canvas dragonEgg() {
  Canvas c(outlines::kEggFrameWidth, outlines::kEggFrameHeight);
  cairo_t* cr = c.cr();
  const double cx = outlines::kEggFrameWidth / 2.0, cy = outlines::kEggFrameHeight / 2.0;
  // A smooth egg through the body's eight points.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 2);
  cairo_scale(cr, 29, 35);
  cairo_new_path(cr);
  for (int i = 0; i <= 64; ++i) {
    const double a = i * 2 * kPi / 64;
    const double w = 1 - 0.14 * (-std::sin(a));  // y down: narrower at the top
    cairo_line_to(cr, w * std::cos(a), std::sin(a) * 0.97);
  }
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_pattern_t* shell = cairo_pattern_create_radial(cx - 9, cy - 14, 3, cx, cy, 38);
  cairo_pattern_add_color_stop_rgb(shell, 0, 1.0, 0.99, 0.92);
  cairo_pattern_add_color_stop_rgb(shell, 0.6, 0.98, 0.86, 0.55);
  cairo_pattern_add_color_stop_rgb(shell, 1, 0.80, 0.55, 0.22);
  cairo_set_source(cr, shell);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shell);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Dragon-scale spots and a zigzag gold band.
  SeededRandom random(77);
  for (int i = 0; i < 9; ++i) {
    cairo_arc(cr, random.range(6, 54), random.range(8, 66), random.range(2.5, 5.5), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.2, 0.6, 0.45, 0.75);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, cy + 6);
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, i * 7.5, cy + 6 + ((i % 2) ? -6 : 0));
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 0.85, 0.55, 0.1);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 0.55, 0.33, 0.08);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - 10, cy - 17);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 7, 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
  return c;
}

Canvas rock() {
  Canvas c(outlines::kRockFrameWidth, outlines::kRockFrameHeight);
  cairo_t* cr = c.cr();
  const double cx = outlines::kRockFrameWidth / 2.0, cy = outlines::kRockFrameHeight / 2.0;
  outlinePath(cr, outlines::rock(), cx, cy);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 10, cy - 12, 4, cx, cy, 40);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.72, 0.70, 0.76);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.45, 0.43, 0.52);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.24, 0.22, 0.30);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0.16, 0.15, 0.22);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Facets and cracks, plus two crystal flecks so it belongs to the starry world.
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.15, 0.6);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, cx - 20, cy - 8);
  cairo_line_to(cr, cx - 4, cy - 2);
  cairo_line_to(cr, cx + 6, cy + 14);
  cairo_move_to(cr, cx - 4, cy - 2);
  cairo_line_to(cr, cx + 16, cy - 14);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_move_to(cr, cx - 14, cy - 28);
  cairo_line_to(cr, cx + 12, cy - 26);
  cairo_line_to(cr, cx - 2, cy - 14);
  cairo_close_path(cr);
  cairo_fill(cr);
  paint::sparkle(cr, cx + 14, cy + 8, 5, 0.8);
  paint::sparkle(cr, cx - 16, cy + 16, 4, 0.6);
  return c;
}

Canvas crystalBall() {
  Canvas c(F, F);
  paint::glassBall(c.cr(), C, C, outlines::kBallDrawRadius, paint::hex(0xB8D8FF));
  return c;
}

Canvas blackHole() {
  // Spiral arms, so the copy that turns on top visibly swirls.
  Canvas c(F, F);
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_radial(C, C, 2, C, C, 36);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.35, 0.05, 0.0, 0.12, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0.35, 0.1, 0.55, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.3, 0.9, 0);
  cairo_arc(cr, C, C, 36, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int arm = 0; arm < 3; ++arm) {
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
      const double t = i / 40.0;
      const double a = arm * 2 * kPi / 3 + t * 2.6 * kPi / 2;
      const double r = 6 + t * 28;
      cairo_line_to(cr, C + r * std::cos(a), C + r * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.5);
    cairo_set_source_rgba(cr, 0.75, 0.55, 1.0, 0.75);
    cairo_stroke(cr);
  }
  cairo_arc(cr, C, C, 7, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  paint::sparkle(cr, C + 20, C - 18, 5, 0.9);
  return c;
}

}  // namespace

void bakeBallSheet(BakeContext& context) {
  AtlasPacker sheet;
  for (int i = 0; i < 6; ++i) {
    Canvas ball(F, F);
    paint::symbolBall(ball.cr(), C, C, outlines::kBallDrawRadius, i);
    sheet.add("ball_" + std::to_string(i + 1) + ".png", std::move(ball));
  }
  sheet.add("ball_cover.png", cover());
  sheet.add("halo.png", halo());
  sheet.add("ice.png", ice());
  sheet.add("nail.png", nail());
  sheet.add("net.png", net());
  sheet.add("dragon_egg.png", dragonEgg());
  sheet.add("rock.png", rock());
  sheet.add("crystal_ball.png", crystalBall());
  sheet.add("blackhole.png", blackHole());
  sheet.write(context, "image/ball_all.plist",
              "AnimationManager (sheet load); BallsContainer batch node: balls, ice, nail, net, halo, cover, "
              "egg, rock, crystal ball, black hole");
}

}  // namespace baker
