#include "tools/baker/ui/IconArt.h"

#include "tools/baker/common/Paint.h"
#include "tools/baker/ui/FigurePaint.h"
#include "tools/baker/ui/ZodiacArt.h"

namespace baker::icon {

void appIcon(cairo_t* cr, double s) {
  // The menu shows icons on any background: a rounded tile with a margin, as desktop icons are.
  const double margin = s * 0.06, side = s - 2 * margin, radius = s * 0.2;
  cairo_save(cr);
  paint::roundedRect(cr, margin, margin, side, side, radius);
  cairo_clip(cr);
  cairo_translate(cr, margin, margin);
  zodiac::tintedSky(cr, side, side, {0.45, 0.3, 0.9});
  // Few, large stars: at 48 pixels small ones would only be noise.
  paint::sparkle(cr, side * 0.2, side * 0.2, side * 0.07, 0.95);
  paint::sparkle(cr, side * 0.82, side * 0.14, side * 0.05, 0.85);
  paint::sparkle(cr, side * 0.9, side * 0.5, side * 0.04, 0.7);
  paint::glow(cr, side * 0.5, side * 0.68, side * 0.45, {0.9, 0.6, 1.0}, 0.35);
  // A chain of three beads, as a player draws one.
  const double r = side * 0.15;
  const double beads[3][2] = {{0.27, 0.74}, {0.5, 0.64}, {0.73, 0.74}};
  const int colours[3] = {0, 2, 1};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, side * 0.05);
  paint::source(cr, paint::hex(0xfff2b0), 0.9);
  cairo_move_to(cr, side * beads[0][0], side * beads[0][1]);
  for (int i = 1; i < 3; ++i) cairo_line_to(cr, side * beads[i][0], side * beads[i][1]);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) paint::symbolBall(cr, side * beads[i][0], side * beads[i][1], r, colours[i]);
  figure::dragon(cr, side * 0.5, side * 0.33, side * 0.36);
  cairo_restore(cr);
  paint::roundedRect(cr, margin, margin, side, side, radius);
  paint::goldStroke(cr, s * 0.035);
  cairo_new_path(cr);
}

}  // namespace baker::icon
