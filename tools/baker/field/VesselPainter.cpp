#include "tools/baker/field/VesselPainter.h"

#include "tools/baker/common/Paint.h"

#include <algorithm>
#include <cmath>

namespace baker {

namespace {

constexpr double kFar = 1e20;  // "no edge yet" in the squared distance transform

// Rim bands, in pixels inward from the outline.
constexpr double kEdge = 1.1;  // dark outer line: the rim stays crisp on a bright sky
constexpr double kRim = 4.6;   // end of the gold band
constexpr double kSeam = 5.8;  // thin dark line where the gold meets the glass
constexpr double kGlowReach = 6.0;

double smooth(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// One A8 coverage mask of the pieces' union, drawn through the target's matrix. One path with
// the winding rule, so abutting pieces leave no faint seam.
std::vector<uint8_t> coverage(const std::vector<Polygon>& pieces, const cairo_matrix_t& matrix, int w,
                              int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_matrix(cr, &matrix);
  for (const Polygon& p : pieces) {
    cairo_new_sub_path(cr);
    for (Pt v : p) cairo_line_to(cr, v.x, v.y);
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  std::vector<uint8_t> out(static_cast<size_t>(w) * h);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) std::copy(data + y * stride, data + y * stride + w, out.begin() + y * w);
  cairo_surface_destroy(s);
  return out;
}

// Squared distance transform along one line (Felzenszwalb and Huttenlocher), in place.
void distanceLine(std::vector<double>& f, int n, int step, size_t first, std::vector<double>& line,
                  std::vector<int>& v, std::vector<double>& z) {
  for (int i = 0; i < n; ++i) line[i] = f[first + static_cast<size_t>(i) * step];
  int k = 0;
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1; q < n; ++q) {
    double s;
    while ((s = ((line[q] + double(q) * q) - (line[v[k]] + double(v[k]) * v[k])) / (2.0 * (q - v[k]))) <=
           z[k])
      --k;
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kFar;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    f[first + static_cast<size_t>(q) * step] = double(q - v[k]) * (q - v[k]) + line[v[k]];
  }
}

// Distance in pixels from each pixel to the union's edge, measured on a mask at twice the
// resolution and averaged over the four sub-pixels, so the rim's bands stay smooth on slanted
// walls. Beyond the picture counts as outside, so pieces cut by the border get a rim there too.
std::vector<double> insideDistance(const std::vector<Polygon>& pieces, cairo_matrix_t matrix, int w, int h) {
  const int sw = 2 * w, sh = 2 * h;
  cairo_matrix_t doubled;
  cairo_matrix_init_scale(&doubled, 2, 2);
  cairo_matrix_multiply(&matrix, &matrix, &doubled);
  const std::vector<uint8_t> fine = coverage(pieces, matrix, sw, sh);
  const int pw = sw + 2, ph = sh + 2;
  std::vector<double> f(static_cast<size_t>(pw) * ph, 0.0);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x)
      if (fine[static_cast<size_t>(y) * sw + x] >= 128) f[static_cast<size_t>(y + 1) * pw + x + 1] = kFar;
  const int n = std::max(pw, ph);
  std::vector<double> line(n), z(n + 1);
  std::vector<int> v(n);
  for (int x = 0; x < pw; ++x) distanceLine(f, ph, pw, x, line, v, z);
  for (int y = 0; y < ph; ++y) distanceLine(f, pw, 1, static_cast<size_t>(y) * pw, line, v, z);
  std::vector<double> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double sum = 0;
      for (int sy = 0; sy < 2; ++sy)
        for (int sx = 0; sx < 2; ++sx)
          sum += std::sqrt(f[static_cast<size_t>(2 * y + sy + 1) * pw + 2 * x + sx + 1]);
      // Sub-pixel distances are half pixels; a sub-pixel touching the outside sits 1/4 pixel in.
      out[static_cast<size_t>(y) * w + x] = std::max(0.0, sum / 8 - 0.25);
    }
  return out;
}

// The gold of the rim across its width: dark edge, a bright bevel highlight, deeper gold inside.
Rgb rimGold(double d, double sweep) {
  const Rgb bronze{0.40, 0.23, 0.04}, warm{0.95, 0.70, 0.22}, pale{1.0, 0.95, 0.68}, deep{0.80, 0.53, 0.12};
  const double u = (d - kEdge) / (kRim - kEdge);
  const double highlight = std::max(0.0, 1 - std::fabs(u - 0.3) / 0.42);
  Rgb gold = paint::mix(warm, pale, std::min(1.0, highlight * (0.75 + 0.35 * sweep)));
  gold = paint::mix(gold, deep, std::clamp(u - 0.55, 0.0, 1.0) * 1.1);
  return paint::mix(bronze, gold, smooth(0.35, kEdge + 0.3, d));
}

// The floor is a solid gold base: the rim's bevel, then a warm metal face.
Rgb baseGold(double d, double sweep) {
  const Rgb face = paint::mix(Rgb{0.78, 0.52, 0.13}, Rgb{0.93, 0.72, 0.30}, sweep);
  return paint::mix(rimGold(d, sweep), face, smooth(kRim - 1.5, kRim + 1.5, d));
}

}  // namespace

void VesselPainter::paint(cairo_t* cr) const {
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  std::vector<Polygon> all = walls_;
  all.insert(all.end(), floor_.begin(), floor_.end());
  const std::vector<uint8_t> cover = coverage(all, matrix, w, h);
  const std::vector<uint8_t> wallCover = coverage(walls_, matrix, w, h);
  const std::vector<double> depth = insideDistance(all, matrix, w, h);

  // Stars caught inside the glass, drawn once into their own layer.
  cairo_surface_t* stars = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* starsCr = cairo_create(stars);
  paint::nightSky(starsCr, w, h, seed_, 2200, false);
  cairo_destroy(starsCr);
  cairo_surface_flush(stars);
  const unsigned char* starData = cairo_image_surface_get_data(stars);
  const int starStride = cairo_image_surface_get_stride(stars);

  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* out = cairo_image_surface_get_data(layer);
  const int stride = cairo_image_surface_get_stride(layer);
  const Rgb glassTop{0.36, 0.33, 0.74}, glassBottom{0.25, 0.22, 0.58}, glowTint{0.82, 0.80, 1.0};
  for (int y = 0; y < h; ++y) {
    const Rgb glassBase = paint::mix(glassTop, glassBottom, double(y) / h);
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      uint32_t* px = reinterpret_cast<uint32_t*>(out + y * stride) + x;
      if (cover[i] == 0) {
        *px = 0;
        continue;
      }
      const double d = depth[i];
      // A slow diagonal sweep keeps the gold from looking flat, as light moving over metal.
      const double sweep = 0.5 + 0.5 * std::sin((x * 0.8 + y) / 57.0);
      // Diagonal glints run through the glass at the same angle on every piece.
      const double band = std::fmod(x + 0.55 * y + 4000.0, 170.0);
      const double glint =
          std::max(0.0, 1 - std::fabs(band - 40) / 14) + 0.5 * std::max(0.0, 1 - std::fabs(band - 64) / 5);

      const double glow = std::exp(-std::max(0.0, d - kSeam) / kGlowReach);
      Rgb glass = paint::mix(glassBase, glowTint, 0.50 * glow + 0.22 * glint);
      const uint32_t sp = reinterpret_cast<const uint32_t*>(starData + y * starStride)[x];
      const double sa = (sp >> 24) / 255.0;
      if (sa > 0) {
        // Premultiplied star over the glass.
        glass.r = ((sp >> 16) & 0xff) / 255.0 + glass.r * (1 - sa);
        glass.g = ((sp >> 8) & 0xff) / 255.0 + glass.g * (1 - sa);
        glass.b = (sp & 0xff) / 255.0 + glass.b * (1 - sa);
      }
      const double glassAlpha = 0.84 + 0.12 * glow;
      const Rgb seamLine{0.32, 0.19, 0.05};
      Rgb wall = paint::mix(rimGold(d, sweep), seamLine, smooth(kRim - 0.6, kRim + 0.3, d));
      wall = paint::mix(wall, glass, smooth(kSeam - 0.6, kSeam + 0.4, d));
      const double wallAlpha = 1 + (glassAlpha - 1) * smooth(kSeam - 0.6, kSeam + 0.4, d);

      // Floor pixels (covered by the union but not by a wall) are the gold base.
      const double floorShare = std::clamp((cover[i] - wallCover[i]) / 255.0 / (cover[i] / 255.0), 0.0, 1.0);
      const Rgb c = paint::mix(wall, baseGold(d, sweep), floorShare);
      const double a = (cover[i] / 255.0) * (wallAlpha + (1 - wallAlpha) * floorShare);
      auto channel = [&](double v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255));
      };
      *px = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) |
            channel(c.b);
    }
  }
  cairo_surface_mark_dirty(layer);
  cairo_surface_destroy(stars);

  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

}  // namespace baker
