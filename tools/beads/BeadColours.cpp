/*
 * Turns sRGB colours into the figures that tell them apart: linear light, pixel means, simulated
 * colour vision, CIELAB differences and greys. Channels run from 0 to 1, and whatever weights
 * channels against each other undoes the sRGB curve with toLinear first, because the weights hold
 * for linear light only. MeanColour keeps two running sums as pixels come in and divides only when
 * a mean is asked for.
 */
#include "tools/beads/BeadColours.h"

#include <algorithm>
#include <cmath>

namespace beads {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row gives one output channel and sums to 1 within rounding, so greys stay grey: 0.152286 +
// 1.052583 - 0.204868 = 1.000001.
const Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// The straight part near zero meets the cube root at 216/24389, where both give 6/29; t = 0 gives
// 16/116, so black gets lightness 0.
double labF(double t) {
  return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
}

}  // namespace

double toLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double toSrgb(double c) {
  // The matrices can leave 0..1: pure green under protanopia has red 1.052583, which becomes 1
  // here.
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

void MeanColour::add(const Rgb& c) {
  srgbSum_.r += c.r, srgbSum_.g += c.g, srgbSum_.b += c.b;
  linearSum_.r += toLinear(c.r), linearSum_.g += toLinear(c.g), linearSum_.b += toLinear(c.b);
  ++count_;
}

Rgb MeanColour::srgbMean() const {
  // Without pixels the mean is black, not 0 / 0.
  if (count_ == 0) return {};
  const double n = static_cast<double>(count_);
  return {srgbSum_.r / n, srgbSum_.g / n, srgbSum_.b / n};
}

// One black and one white pixel average 0.5 in linear light, which comes back as about 0.735,
// where srgbMean gives 0.5.
Rgb MeanColour::linearMean() const {
  if (count_ == 0) return {};
  const double n = static_cast<double>(count_);
  return {toSrgb(linearSum_.r / n), toSrgb(linearSum_.g / n), toSrgb(linearSum_.b / n)};
}

const char* visionName(Vision v) {
  switch (v) {
    case Vision::Protanopia:
      return "protanopia";
    case Vision::Deuteranopia:
      return "deuteranopia";
    case Vision::Tritanopia:
      return "tritanopia";
    default:
      return "normal";
  }
}

Rgb simulate(const Rgb& srgb, Vision v) {
  if (v == Vision::Normal) return srgb;
  const Matrix& m = v == Vision::Protanopia     ? kProtanopia
                    : v == Vision::Deuteranopia ? kDeuteranopia
                                                : kTritanopia;
  const double in[3] = {toLinear(srgb.r), toLinear(srgb.g), toLinear(srgb.b)};
  double out[3];
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
  return {toSrgb(out[0]), toSrgb(out[1]), toSrgb(out[2])};
}

Lab toLab(const Rgb& srgb) {
  const double r = toLinear(srgb.r), g = toLinear(srgb.g), b = toLinear(srgb.b);
  // sRGB to XYZ, D65 white.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = labF(x), fy = labF(y), fz = labF(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE(const Lab& p, const Lab& q) {
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

double grey(const Rgb& srgb) {
  return toSrgb(0.2126 * toLinear(srgb.r) + 0.7152 * toLinear(srgb.g) + 0.0722 * toLinear(srgb.b));
}

}  // namespace beads
