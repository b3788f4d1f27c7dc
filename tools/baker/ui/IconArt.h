#pragma once

#include <cairo.h>

namespace baker {

// The application icon of the desktop menu: three chained starbeads under the little dragon on a
// gold-rimmed square of night sky, readable from 48 to 256 pixels.
namespace icon {

void appIcon(cairo_t* cr, double size);

}  // namespace icon
}  // namespace baker
