#pragma once

#include <cairo.h>

namespace baker {

// Reduces an opaque image surface (RGB24 or ARGB32) to the colours an RGB565 texture can hold,
// with an 8 x 8 ordered (Bayer) dither, and writes them back expanded to 8 bits a channel. The
// game loads such pictures as RGB565, which then takes each pixel exactly as baked: a smooth sky
// shows a fine even grain instead of hard bands. The same pixels always give the same result.
void ditherToRgb565(cairo_surface_t* surface);

}  // namespace baker
