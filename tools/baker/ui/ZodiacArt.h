#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/baker/ui/ZodiacSigns.h"

namespace baker {

// Star-sign pictures: constellations in the sky, the map's star medallions, the goods of each sign
// and the dim game backgrounds.
namespace zodiac {

// The sign's constellation fitted into the box: glowing stars joined by faint lines.
void constellation(cairo_t* cr, const ZodiacSign& sign, double x, double y, double w, double h, double alpha);
// A sky gradient tinted by the sign colour (top to bottom over height h).
void tintedSky(cairo_t* cr, double w, double h, Rgb tint);
// The level medallion: a plump star in the sign's colour, or grey when sign is null (locked).
void starMedallion(cairo_t* cr, double cx, double cy, double r, const ZodiacSign* sign);
// Goods of a sign, fitting a circle of radius r: its mascot, its gem and its plant.
void mascot(cairo_t* cr, const ZodiacSign& sign, int signIndex, double cx, double cy, double r);
void gem(cairo_t* cr, const ZodiacSign& sign, int signIndex, double cx, double cy, double r);
void plant(cairo_t* cr, const ZodiacSign& sign, int signIndex, double cx, double cy, double r);
// The game scene background of a sign (w x h, opaque).
void gameBackground(cairo_t* cr, const ZodiacSign& sign, int signIndex, double w, double h);

}  // namespace zodiac
}  // namespace baker
