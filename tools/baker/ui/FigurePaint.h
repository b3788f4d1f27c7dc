#pragma once

#include <cairo.h>

#include "tools/baker/common/Paint.h"

namespace baker {

// The game's figures drawn in vector shapes: the friendly dragon, the guide's pointing hand, the
// map ship, the meteor, the frozen-ball tip and the four prop icons.
namespace figure {

// The friendly dragon's colours on every interface picture (the field's dragon painter draws it).
constexpr Rgb kDragonSkin = {0.32, 0.76, 0.56};
constexpr Rgb kDragonBelly = {1.0, 0.92, 0.68};
// The friendly dragon, cheerful, `size` tall with its body centred on (cx, cy), facing right;
// with `breathing` it blows a flame.
void dragon(cairo_t* cr, double cx, double cy, double size, bool breathing = false);
// A cartoon hand pointing up; the fingertip sits at (tipX, tipY), the hand is `size` tall.
void pointingHand(cairo_t* cr, double tipX, double tipY, double size);
// A little sailing ship with a star on its sail, `size` wide, centred.
void ship(cairo_t* cr, double cx, double cy, double size);
// A burning meteor whose head is at (headX, cy) and whose tail streams to the right for `length`.
void meteor(cairo_t* cr, double headX, double cy, double length, double headRadius);
// A blue bead locked in ice.
void frozenBall(cairo_t* cr, double cx, double cy, double r);

// The prop icons on a disc of radius r: 1 fire dragon, 2 magic finger, 3 magic brush, 4 extra moves.
void propIcon(cairo_t* cr, int propType, double cx, double cy, double r, bool pressed);

}  // namespace figure
}  // namespace baker
