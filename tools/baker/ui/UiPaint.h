#pragma once

#include <cairo.h>

#include "tools/baker/common/Paint.h"

namespace baker {

// Drawing pieces for the interface pictures: glossy buttons, their icons, eggs, stars and ribbons.
// Free functions on a Cairo context in the picture's own pixels; none keeps state.
namespace uipaint {

// How a button picture is drawn: its normal face, the pressed "_big" face (fuller and brighter),
// and the switched-off faces (grey; "_small" pressed is a little smaller).
enum class Face { Normal, Big, Disabled, DisabledSmall };
double faceScale(Face face);

// A round glossy button filling a circle of radius r; greyed when disabled.
void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb base, Face face);
// A glossy pill-shaped button over the rectangle.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb base, Face face);

// Fills the current path in white over a soft dark shadow (icons on buttons); clears the path.
void fillIcon(cairo_t* cr, double alpha = 1.0);

// Icon paths centred on (cx, cy) within a square of side s (caller fills them, e.g. with fillIcon).
void crossPath(cairo_t* cr, double cx, double cy, double s);
void gearPath(cairo_t* cr, double cx, double cy, double s);
void arrowPath(cairo_t* cr, double cx, double cy, double s, bool right);
void notePath(cairo_t* cr, double cx, double cy, double s);
void speakerPath(cairo_t* cr, double cx, double cy, double s, bool withWaves);
void playPath(cairo_t* cr, double cx, double cy, double s);
void retryPath(cairo_t* cr, double cx, double cy, double s);
void homePath(cairo_t* cr, double cx, double cy, double s);
void bagPath(cairo_t* cr, double cx, double cy, double s);
void cameraPath(cairo_t* cr, double cx, double cy, double s);
void bubblePath(cairo_t* cr, double cx, double cy, double s);
// A red diagonal bar for switched-off icons.
void offSlash(cairo_t* cr, double cx, double cy, double s);

// A spotted golden dragon egg standing in the box (x, y, w, h).
void dragonEgg(cairo_t* cr, double x, double y, double w, double h);
// A glossy gold five-pointed star (filled) or its dark empty slot.
void goldStar(cairo_t* cr, double cx, double cy, double r);
void starSlot(cairo_t* cr, double cx, double cy, double r);
// A red ribbon banner with folded ends over the rectangle.
void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb base);
// A translucent dark inner box with a thin gold line (target boxes inside dialogs).
void innerBox(cairo_t* cr, double x, double y, double w, double h);

}  // namespace uipaint
}  // namespace baker
