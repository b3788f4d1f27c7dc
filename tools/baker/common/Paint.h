#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace baker {

// A colour with components 0..1.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

// The shared look of the game's art: glossy gem balls, gold rims, night skies, star-sign
// symbols and text. Free functions on a Cairo context; none keeps state.
namespace paint {

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb lighter(Rgb c, double t);     // towards white
Rgb darker(Rgb c, double t);      // towards black
void source(cairo_t* cr, Rgb c, double alpha = 1.0);

// The six ball colours, in the order of ball_1 .. ball_6, and their symbols.
enum class Symbol { Heart, Star, Moon, Drop, Leaf, Diamond };
Rgb ballColour(int index);  // 0..5: red, yellow, blue, green, purple, orange
Symbol ballSymbol(int index);
const char* ballColourName(int index);

// Paths (the caller fills or strokes them).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// An ellipse of radii rx, ry about (cx, cy), as a new sub-path.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void symbolPath(cairo_t* cr, Symbol symbol, double cx, double cy, double size);
void heartPath(cairo_t* cr, double cx, double cy, double size);

// A faceted, glossy gem sphere of radius r.
void gemBall(cairo_t* cr, double cx, double cy, double r, Rgb base);
// The gem ball with its white symbol on top (the colour-blind cue).
void symbolBall(cairo_t* cr, double cx, double cy, double r, int colourIndex);
// A clear glass sphere (goods and reward carrier).
void glassBall(cairo_t* cr, double cx, double cy, double r, Rgb tint);

// Strokes the current path as a gold rim (dark edge, bright core) and keeps the path.
void goldStroke(cairo_t* cr, double width);
// A rounded panel: filled (opaque) with the colour's vertical gradient and rimmed with gold.
void goldPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fill);

// Night sky gradient over the rectangle plus seeded stars; stars only when withSky is false.
void nightSky(cairo_t* cr, double w, double h, uint64_t seed, double starsPerMegapixel, bool withSky = true);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha);
// A soft radial glow.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// Text centred on (cx, cy) with a fontconfig family ("DejaVu Sans", "Comfortaa", "Lobster Two").
// An outline width of 0 draws no outline.
void text(cairo_t* cr, const std::string& utf8, const char* family, double size, double cx, double cy,
          Rgb fill, Rgb outline = {}, double outlineWidth = 0, bool bold = true);
// Width of the text in that font.
double textWidth(cairo_t* cr, const std::string& utf8, const char* family, double size, bool bold = true);

}  // namespace paint
}  // namespace baker
