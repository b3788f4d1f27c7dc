// Prints how well the six beads keep apart: each bead's grey value, and for normal vision and
// the three full colour-vision deficiencies the closest pair of beads by CIELAB difference of
// their mean opaque colour. Draws the beads with the baker's own painter, so the figures are
// those of the shipped pictures. With a file argument it also writes a greyscale contact sheet.
#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/baker/common/Canvas.h"
#include "tools/baker/common/Paint.h"
#include "tools/baker/field/BodyOutlines.h"
#include "tools/beads/BeadColours.h"

namespace {

constexpr int F = baker::outlines::kBallFrame;

// The flush makes cairo finish its drawing before the pixels are read directly. Cairo stores
// colour multiplied by alpha, so at alpha 255 the channels are the plain colour and need no
// division. A picture without opaque pixels gives black instead of dividing by zero.
beads::Rgb meanOpaque(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  double r = 0, g = 0, b = 0;
  long n = 0;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
    // Rows are found by stride in bytes, since cairo may pad them beyond width * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
      const uint32_t p = row[x];
      if ((p >> 24) != 255) continue;  // fully opaque only: no blended rim
      r += ((p >> 16) & 255) / 255.0;
      g += ((p >> 8) & 255) / 255.0;
      b += (p & 255) / 255.0;
      ++n;
    }
  }
  return n ? beads::Rgb{r / n, g / n, b / n} : beads::Rgb{};
}

void writeGreySheet(const std::vector<baker::Canvas>& balls, const std::string& path) {
  // Six frames with seven gaps of 10 across, one gap above and one below; ball i starts at 10 + i
  // * (F + 10).
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, F * 6 + 70, F + 20);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_paint(cr);
  for (std::size_t i = 0; i < balls.size(); ++i) {
    cairo_set_source_surface(cr, balls[i].surface(), 10 + i * (F + 10), 10);
    cairo_paint(cr);
  }
  // Drawing ends here: the context goes and the surface is flushed before its memory is edited by
  // hand, and it is marked dirty afterwards so that cairo takes up the changed pixels.
  cairo_destroy(cr);
  cairo_surface_flush(sheet);
  unsigned char* data = cairo_image_surface_get_data(sheet);
  const int stride = cairo_image_surface_get_stride(sheet);
  for (int y = 0; y < cairo_image_surface_get_height(sheet); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < cairo_image_surface_get_width(sheet); ++x) {
      // The background was painted over the whole sheet, so each pixel is opaque and its channels
      // can be used as they are.
      const uint32_t p = row[x];
      const beads::Rgb c{((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0};
      const auto v = static_cast<uint32_t>(beads::grey(c) * 255 + 0.5);
      row[x] = (p & 0xff000000u) | (v << 16) | (v << 8) | v;
    }
  }
  cairo_surface_mark_dirty(sheet);
  cairo_surface_write_to_png(sheet, path.c_str());
  cairo_surface_destroy(sheet);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<baker::Canvas> balls;
  std::vector<beads::Rgb> means;
  // The canvases are kept after measuring because the optional sheet draws from them at the end.
  for (int i = 0; i < 6; ++i) {
    balls.emplace_back(F, F);
    baker::paint::symbolBall(balls.back().cr(), F / 2.0, F / 2.0, baker::outlines::kBallDrawRadius, i);
    means.push_back(meanOpaque(balls.back().surface()));
  }
  std::printf("bead              grey   mean sRGB\n");
  for (int i = 0; i < 6; ++i) {
    std::printf("%-16s  %5.3f  #%02X%02X%02X\n", baker::paint::ballColourName(i), beads::grey(means[i]),
                static_cast<int>(means[i].r * 255 + 0.5), static_cast<int>(means[i].g * 255 + 0.5),
                static_cast<int>(means[i].b * 255 + 0.5));
  }
  // Grey values lie in 0..1, so no pair can be further apart than this start value.
  double closestGrey = 1;
  for (int i = 0; i < 6; ++i) {
    for (int j = i + 1; j < 6; ++j)
      closestGrey = std::min(closestGrey, std::abs(beads::grey(means[i]) - beads::grey(means[j])));
  }
  std::printf("closest grey values: %.3f apart\n\n", closestGrey);
  std::printf("vision          closest pair                        dE\n");
  double worst = 1e9;
  for (beads::Vision v : {beads::Vision::Normal, beads::Vision::Protanopia, beads::Vision::Deuteranopia,
                          beads::Vision::Tritanopia}) {
    // Starts above any real difference, so the first of the 15 pairs replaces it and sets a and b.
    double best = 1e9;
    int a = 0, b = 0;
    for (int i = 0; i < 6; ++i) {
      for (int j = i + 1; j < 6; ++j) {
        const double d = beads::deltaE(beads::toLab(beads::simulate(means[i], v)),
                                       beads::toLab(beads::simulate(means[j], v)));
        if (d < best) best = d, a = i, b = j;
      }
    }
    // Normal vision gets its line in the table but does not count towards the limit.
    if (v != beads::Vision::Normal) worst = std::min(worst, best);
    const std::string pair =
        std::string(baker::paint::ballColourName(a)) + " / " + baker::paint::ballColourName(b);
    std::printf("%-14s  %-34s  %5.1f\n", beads::visionName(v), pair.c_str(), best);
  }
  std::printf("closest pair under any deficiency: %.1f (at least 12 wanted)\n", worst);
  if (argc > 1) writeGreySheet(balls, argv[1]);
  // The exit status lets a script test the beads. The unrounded figure decides: 11.97 prints as
  // 12.0 and still returns 1.
  return worst >= 12 ? 0 : 1;
}
