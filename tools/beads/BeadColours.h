#pragma once

#include <array>
#include <string>

namespace beads {

// Mean colour of a picture's opaque pixels, sRGB 0..1.
struct Rgb {
  double r = 0, g = 0, b = 0;
};
struct Lab {
  double l = 0, a = 0, b = 0;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
const char* visionName(Vision v);

// What a viewer with the given colour vision sees (Machado, Oliveira and Fernandes 2009, full
// severity, applied in linear RGB).
Rgb simulate(const Rgb& srgb, Vision v);
Lab toLab(const Rgb& srgb);
// CIE 1976 colour difference.
double deltaE(const Lab& x, const Lab& y);
// Relative luminance as a grey level 0..1 (what a greyscale print shows).
double grey(const Rgb& srgb);

// One sRGB channel to linear light and back.
double toLinear(double c);
double toSrgb(double c);

// The mean colour of many pixels, two ways: the mean of their sRGB values, and the mean in
// linear light (as the eye mixes small pixels), given back in sRGB.
class MeanColour {
 public:
  void add(const Rgb& srgb);
  Rgb srgbMean() const;
  Rgb linearMean() const;

 private:
  Rgb srgbSum_, linearSum_;
  long count_ = 0;
};

}  // namespace beads
