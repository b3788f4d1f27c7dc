#pragma once

#include <cairo.h>

namespace baker {

// The title screen's pictures: the "Starveil" logo with its little dragon, the title background
// with the zodiac wheel, and the share pictures.
namespace title {

void logo(cairo_t* cr, double w, double h);
void startBackground(cairo_t* cr, double w, double h);
// The picture sent with a shared result: sky, dragon, logo.
void sharePicture(cairo_t* cr, double w, double h);

}  // namespace title
}  // namespace baker
