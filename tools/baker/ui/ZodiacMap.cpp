/*
 * Lays out the tall star map and paints it as a stack of pictures. trailX defines a winding path
 * over the map's height; the constructor spaces the levels along it by arc length and stores them
 * in levels_, which levelPointsText prints and drawPicture decorates. Heights count upwards from
 * the map's foot, and drawPicture flips them for Cairo. Its layers go from back to front, and
 * whatever may cross a seam is computed from whole-map heights and fixed seeds, so that
 * neighbouring pictures meet.
 */
#include "tools/baker/ui/ZodiacMap.h"
#include "tools/baker/common/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/baker/common/Paint.h"
#include "tools/baker/common/SeededRandom.h"
#include "tools/baker/ui/ZodiacArt.h"
#include "tools/baker/ui/ZodiacSigns.h"

namespace baker {

namespace {

constexpr double kMapHeight = ZodiacMap::kPictures * ZodiacMap::kPictureHeight;
// One sign covers two pictures, so its middle is the seam between them.
constexpr double kSignHeight = 2.0 * ZodiacMap::kPictureHeight;
constexpr double kStep = 4.0;  // trail sampling step in content points
constexpr double kFirstEmblemHeight = 250;

Rgb skyColour(double y) {
  const auto& signs = zodiacSigns();
  // Blend the two nearest signs' tints, full at each sign's middle.
  const double position = std::clamp(y / kSignHeight - 0.5, 0.0, 11.0);
  // At the top the clamp gives position 11, so a is 11 and b is held at 11 too, which keeps both
  // indices within the twelve signs.
  const int a = static_cast<int>(std::floor(position));
  const int b = std::min(11, a + 1);
  const double t = position - a;
  // Eases the blend so that it is level at both ends, and the tint does not change pace abruptly
  // at a sign's middle. For example, t 0.25 becomes 0.156, while 0.5 stays 0.5.
  const double smooth = t * t * (3 - 2 * t);
  const Rgb tint =
      paint::mix(signs[static_cast<size_t>(a)].rgb(), signs[static_cast<size_t>(b)].rgb(), smooth);
  const Rgb base = paint::mix({0.04, 0.04, 0.16}, {0.13, 0.07, 0.3}, 0.5 + 0.5 * std::sin(y / 700.0));
  return paint::mix(base, tint, 0.16);
}

}  // namespace

// The sum of two waves, so x stays within 235 of the map's centre line. The levels, dots, planets
// and emblems all take their position from this function, so changing it moves them together.
double ZodiacMap::trailX(double y) {
  return kWidth / 2.0 + 215.0 * std::sin(2 * kPi * y / 600.0 - 0.6) + 20.0 * std::sin(2 * kPi * y / 2300.0);
}

ZodiacMap::ZodiacMap() {
  // Arc length along the trail, sampled every few points of height.
  const int samples = static_cast<int>(kMapHeight / kStep) + 1;
  // arc[i] is the trail's length from the foot up to height i * kStep. Each step adds at least
  // kStep, so the values strictly increase, as the binary search in yAtArc requires.
  std::vector<double> arc(static_cast<size_t>(samples), 0.0);
  for (int i = 1; i < samples; ++i) {
    const double dx = trailX(i * kStep) - trailX((i - 1) * kStep);
    arc[static_cast<size_t>(i)] = arc[static_cast<size_t>(i - 1)] + std::sqrt(dx * dx + kStep * kStep);
  }
  auto yAtArc = [&](double s) {
    const auto it = std::lower_bound(arc.begin(), arc.end(), s);
    // Keeps i at 1 or more so that arc[i - 1] exists even for length 0. Between two samples the
    // height is interpolated: for lengths 100 and 108 and s 102, t is 0.25, a quarter of a step
    // above the lower sample.
    const size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - arc.begin()));
    if (i >= arc.size()) return kMapHeight;
    const double t = (s - arc[i - 1]) / std::max(1e-9, arc[i] - arc[i - 1]);
    return (static_cast<double>(i - 1) + t) * kStep;
  };
  auto arcAtY = [&](double y) {
    // Takes the sample at or just below y, so the height used can be up to one step too low. That
    // only shifts the ends of a sign's stretch slightly.
    const size_t i = static_cast<size_t>(std::clamp(y / kStep, 0.0, static_cast<double>(samples - 1)));
    return arc[i];
  };
  // Each sign's levels are spread evenly along its own two pictures.
  for (size_t s = 0; s < zodiacSigns().size(); ++s) {
    const ZodiacSign& sign = zodiacSigns()[s];
    const double y0 = s * kSignHeight + (s == 0 ? 110.0 : 60.0);
    const double y1 = (s + 1) * kSignHeight - (s == 11 ? 140.0 : 60.0);
    const double a0 = arcAtY(y0), a1 = arcAtY(y1);
    const int count = sign.lastLevel - sign.firstLevel + 1;
    for (int i = 0; i < count; ++i) {
      // Each level sits in the middle of an equal slice of the stretch. Four levels over a length
      // of 400 fall at 50, 150, 250 and 350, leaving half a slice free at either end.
      const double y = yAtArc(a0 + (a1 - a0) * (i + 0.5) / count);
      levels_.push_back({std::round(trailX(y)), std::round(y)});
    }
  }
}

std::string ZodiacMap::levelPointsText() const {
  std::string text = "# level x y: medallion centres in map content points (y up, map_01 at the bottom)\n";
  char line[64];
  for (size_t i = 0; i < levels_.size(); ++i) {
    // The level number is just the position in levels_ plus one, so it is right only while the
    // signs are listed in level order without gaps.
    std::snprintf(line, sizeof line, "%zu %.0f %.0f\n", i + 1, levels_[i].x, levels_[i].y);
    text += line;
  }
  return text;
}

void ZodiacMap::drawPicture(cairo_t* cr, int number) const {
  const double bottom = (number - 1) * kPictureHeight;
  const double top = number * kPictureHeight;
  // Content y (up) to picture y (down).
  auto py = [top](double y) { return top - y; };
  const auto& signs = zodiacSigns();

  // Sky: stops at fixed content heights, so neighbouring pictures agree at their seam.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kPictureHeight);
  for (double y = top; y >= bottom - 0.5; y -= 240.0) {
    const Rgb c = skyColour(y);
    cairo_pattern_add_color_stop_rgb(sky, (top - y) / kPictureHeight, c.r, c.g, c.b);
  }
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);

  // Nebulae, three per sign.
  for (size_t s = 0; s < signs.size(); ++s) {
    SeededRandom random(7000 + s);
    for (int i = 0; i < 3; ++i) {
      const double x = random.range(0, kWidth), y = s * kSignHeight + random.range(0, kSignHeight);
      const double r = random.range(220, 380);
      // Skipping comes after all the random draws. Skipping earlier would shift the sequence, and
      // the next nebula would land elsewhere in each picture. The star and planet loops keep the
      // same order.
      if (y + r < bottom || y - r > top) continue;
      paint::glow(cr, x, py(y), r, signs[s].rgb(), 0.2);
    }
  }

  // Stars, generated per picture band; neighbours are drawn too so edge stars are not cut.
  for (int band = number - 2; band <= number; ++band) {
    if (band < 0 || band >= kPictures) continue;
    SeededRandom random(5000 + static_cast<uint64_t>(band));
    for (int i = 0; i < 240; ++i) {
      const double x = random.unit() * kWidth, y = (band + random.unit()) * kPictureHeight;
      // Cubing favours small stars: a draw of 0.5 gives size 0.74, and the largest is 2.4. Only
      // draws above about 0.88 pass 1.8 and get a sparkle.
      const double size = 0.5 + std::pow(random.unit(), 3) * 1.9;
      const double alpha = 0.35 + 0.65 * random.unit();
      if (y < bottom - 12 || y > top + 12) continue;
      cairo_arc(cr, x, py(y), size, 0, 2 * kPi);
      cairo_set_source_rgba(cr, 0.9, 0.92, 1.0, alpha);
      cairo_fill(cr);
      if (size > 1.8) paint::sparkle(cr, x, py(y), size * 3.2, alpha * 0.6);
    }
  }

  // Each sign's constellation and symbol straddle the seam between its two pictures.
  for (size_t s = 0; s < signs.size(); ++s) {
    const double cy = s * kSignHeight + kPictureHeight;
    if (cy + 330 < bottom || cy - 330 > top) continue;
    // The symbol is painted solid in a group and then faded as a whole, so the low opacity applies
    // once to the finished glyph.
    cairo_push_group(cr);
    paint::text(cr, signs[s].glyph, "DejaVu Sans", 380, kWidth / 2.0, py(cy),
                paint::lighter(signs[s].rgb(), 0.3));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.1);
    zodiac::constellation(cr, signs[s], 60, py(cy) - 300, 520, 600, 0.75);
  }

  // Planets, away from the trail.
  for (int band = number - 2; band <= number; ++band) {
    if (band < 0 || band >= kPictures) continue;
    SeededRandom random(9000 + static_cast<uint64_t>(band));
    for (int i = 0; i < 2; ++i) {
      const double y = (band + random.unit()) * kPictureHeight;
      const double side = trailX(y) > kWidth / 2.0 ? 0.2 : 0.8;
      const double x = kWidth * side + random.range(-50, 50);
      const double r = random.range(14, 34);
      const bool ringed = random.unit() < 0.5;
      const Rgb c =
          paint::mix(signs[static_cast<size_t>(band / 2)].rgb(), {0.6, 0.6, 0.9}, random.unit() * 0.6);
      if (y + 2 * r < bottom || y - 2 * r > top) continue;
      const double cy = py(y);
      cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, cy - r * 0.4, r * 0.1, x, cy, r);
      const Rgb hi = paint::lighter(c, 0.4), lo = paint::darker(c, 0.65);
      cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
      cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
      cairo_arc(cr, x, cy, r, 0, 2 * kPi);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      if (ringed) {
        cairo_save(cr);
        cairo_translate(cr, x, cy);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, r * 1.8, r * 0.45);
        cairo_arc(cr, 0, 0, 1, 0.05 * kPi, 0.95 * kPi);
        // Undoes the flattening before the stroke. The path keeps its ellipse shape, while the pen
        // stays round and the line even in width.
        cairo_restore(cr);
        paint::source(cr, paint::lighter(c, 0.5), 0.8);
        cairo_set_line_width(cr, std::max(2.0, r * 0.15));
        cairo_stroke(cr);
      }
    }
  }

  // A moon at the very top and soft hills along the bottom edge of the map.
  if (number == kPictures) {
    paint::glow(cr, 500, 150, 180, {0.9, 0.9, 1.0}, 0.35);
    cairo_arc(cr, 500, 150, 70, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.2, 0.22, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, 500, 150, 70, 0, 2 * kPi);
    cairo_arc_negative(cr, 530, 130, 62, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr, 1.0, 0.96, 0.8);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  if (number == 1) {
    const double layers[][3] = {{90, 0.2, 0.1}, {55, 0.12, 0.06}};
    for (const auto& layer : layers) {
      cairo_move_to(cr, 0, kPictureHeight);
      for (int x = 0; x <= kWidth; x += 8)
        cairo_line_to(cr, x, kPictureHeight - layer[0] - 25 * std::sin(x / 90.0 + layer[0]));
      cairo_line_to(cr, kWidth, kPictureHeight);
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, layer[1], layer[2], layer[1] + 0.15);
      cairo_fill(cr);
    }
  }

  // The trail: a soft glowing band, then gold dots whose dash phase follows the whole-map arc length.
  const double from = std::max(0.0, std::floor((bottom - 60) / kStep) * kStep);
  const double to = std::min(kMapHeight, top + 60);
  double arcStart = 0;
  for (double y = kStep; y <= from; y += kStep) {
    const double dx = trailX(y) - trailX(y - kStep);
    arcStart += std::sqrt(dx * dx + kStep * kStep);
  }
  auto trailPath = [&]() {
    cairo_new_path(cr);
    for (double y = from; y <= to; y += kStep) cairo_line_to(cr, trailX(y), py(y));
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  trailPath();
  cairo_set_source_rgba(cr, 0.55, 0.6, 1.0, 0.14);
  cairo_set_line_width(cr, 46);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgba(cr, 0.75, 0.8, 1.0, 0.16);
  cairo_set_line_width(cr, 22);
  cairo_stroke(cr);
  const double period = 24.0;
  // Dashes of length zero with round caps come out as dots as wide as the line, one every 24
  // points along the trail.
  const double dashes[2] = {0.0, period};
  // Starts the pattern where the trail below left off. With arcStart 1000 the offset is 16, so the
  // next dot comes 8 further on.
  cairo_set_dash(cr, dashes, 2, std::fmod(arcStart, period));
  trailPath();
  cairo_set_source_rgba(cr, 0.45, 0.28, 0.05, 0.9);
  cairo_set_line_width(cr, 11);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  // Back to solid lines; otherwise the outlines of the clouds below would be dotted too.
  cairo_set_dash(cr, nullptr, 0, 0);

  // A stepping-stone cloud under each level's medallion.
  for (const Point& p : levels_) {
    if (p.y + 70 < bottom || p.y - 70 > top) continue;
    const double cy = py(p.y);
    paint::glow(cr, p.x, cy, 62, {0.8, 0.85, 1.0}, 0.35);
    cairo_save(cr);
    cairo_translate(cr, p.x, cy + 30);
    cairo_scale(cr, 46, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.85, 0.88, 1.0, 0.5);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1.0, 0.82, 0.35, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }

  // Where a sign begins: its emblem beside the trail. The first stands higher, clear of the map
  // screen's corner buttons, which sit over the map's foot when it opens.
  for (size_t s = 0; s < signs.size(); ++s) {
    const double y = s * kSignHeight + (s == 0 ? kFirstEmblemHeight : 30);
    if (y + 60 < bottom || y - 60 > top) continue;
    // Puts the emblem on the side the trail is not on at this height.
    const double x = trailX(y) > kWidth / 2.0 ? 90 : kWidth - 90;
    paint::glow(cr, x, py(y), 70, signs[s].rgb(), 0.5);
    cairo_arc(cr, x, py(y), 40, 0, 2 * kPi);
    paint::source(cr, paint::darker(signs[s].rgb(), 0.55));
    cairo_fill_preserve(cr);
    paint::goldStroke(cr, 6);
    cairo_new_path(cr);
    paint::text(cr, signs[s].glyph, "DejaVu Sans", 44, x, py(y), paint::lighter(signs[s].rgb(), 0.5));
  }
}

}  // namespace baker
