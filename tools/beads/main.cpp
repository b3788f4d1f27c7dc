// Prints how well the six beads keep apart: each bead's grey value, and for normal vision and
// the three full colour-vision deficiencies the closest pair of beads by CIELAB difference of
// their mean opaque colour, the mean taken two ways: of the sRGB values, and in linear light (as
// the eye mixes a bead's pixels). Draws the beads with the baker's own painter, so the figures
// are those of the shipped pictures. With a file argument it also writes a greyscale contact sheet.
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

constexpr double kFewestDeltaE = 12;

beads::MeanColour meanOpaque(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  beads::MeanColour mean;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
      const uint32_t p = row[x];
      if ((p >> 24) != 255) continue;  // fully opaque only: no blended rim
      mean.add({((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0});
    }
  }
  return mean;
}

// The closest pair of beads under each vision, for one way of taking the mean; returns the
// smallest difference under any deficiency.
double printClosestPairs(const std::vector<beads::Rgb>& means, const char* how) {
  std::printf("\nmean %-10s  closest pair                        dE\n", how);
  double worst = 1e9;
  for (beads::Vision v : {beads::Vision::Normal, beads::Vision::Protanopia, beads::Vision::Deuteranopia,
                          beads::Vision::Tritanopia}) {
    double best = 1e9;
    int a = 0, b = 0;
    for (int i = 0; i < 6; ++i) {
      for (int j = i + 1; j < 6; ++j) {
        const double d = beads::deltaE(beads::toLab(beads::simulate(means[i], v)),
                                       beads::toLab(beads::simulate(means[j], v)));
        if (d < best) best = d, a = i, b = j;
      }
    }
    if (v != beads::Vision::Normal) worst = std::min(worst, best);
    const std::string pair =
        std::string(baker::paint::ballColourName(a)) + " / " + baker::paint::ballColourName(b);
    std::printf("%-15s  %-34s  %5.1f\n", beads::visionName(v), pair.c_str(), best);
  }
  std::printf("closest pair under any deficiency, %s mean: %.1f (at least %.0f wanted)\n", how, worst,
              kFewestDeltaE);
  return worst;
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
  std::vector<beads::Rgb> srgbMeans, linearMeans;
  for (int i = 0; i < 6; ++i) {
    balls.emplace_back(F, F);
    baker::paint::symbolBall(balls.back().cr(), F / 2.0, F / 2.0, baker::outlines::kBallDrawRadius, i);
    const beads::MeanColour mean = meanOpaque(balls.back().surface());
    srgbMeans.push_back(mean.srgbMean());
    linearMeans.push_back(mean.linearMean());
  }
  auto hex = [](const beads::Rgb& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5),
                  static_cast<int>(c.g * 255 + 0.5), static_cast<int>(c.b * 255 + 0.5));
    return std::string(text);
  };
  std::printf("bead              mean sRGB  grey   mean in linear light  grey\n");
  for (int i = 0; i < 6; ++i) {
    std::printf("%-16s  %-9s  %5.3f  %-20s  %5.3f\n", baker::paint::ballColourName(i),
                hex(srgbMeans[i]).c_str(), beads::grey(srgbMeans[i]), hex(linearMeans[i]).c_str(),
                beads::grey(linearMeans[i]));
  }
  auto closestGrey = [](const std::vector<beads::Rgb>& means) {
    double closest = 1;
    for (int i = 0; i < 6; ++i) {
      for (int j = i + 1; j < 6; ++j)
        closest = std::min(closest, std::abs(beads::grey(means[i]) - beads::grey(means[j])));
    }
    return closest;
  };
  std::printf("closest grey values: %.3f apart (sRGB mean), %.3f (linear mean)\n", closestGrey(srgbMeans),
              closestGrey(linearMeans));
  const double bySrgb = printClosestPairs(srgbMeans, "sRGB");
  const double byLinear = printClosestPairs(linearMeans, "linear");
  if (argc > 1) writeGreySheet(balls, argv[1]);
  return std::min(bySrgb, byLinear) >= kFewestDeltaE ? 0 : 1;
}
