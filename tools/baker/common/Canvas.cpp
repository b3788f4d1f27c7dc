/*
 * Ties a Cairo surface and its context to a single owner. Both are made together, change hands in
 * a move, and are released by the reset that the destructor and move assignment share. A
 * moved-from Canvas holds two nulls, measures 0 x 0 and is not valid.
 */
#include "tools/baker/common/Canvas.h"

#include <utility>

namespace baker {

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {}

// The caller gives up its reference to the surface, which reset will release.
Canvas::Canvas(cairo_surface_t* adopted) : surface_(adopted), cr_(cairo_create(adopted)) {}

Canvas::~Canvas() {
  reset();
}

Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), cr_(std::exchange(other.cr_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  // Self-assignment must not reach reset, which would destroy the picture.
  if (this != &other) {
    reset();
    surface_ = std::exchange(other.surface_, nullptr);
    cr_ = std::exchange(other.cr_, nullptr);
  }
  return *this;
}

void Canvas::reset() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
}

int Canvas::width() const {
  return surface_ ? cairo_image_surface_get_width(surface_) : 0;
}
int Canvas::height() const {
  return surface_ ? cairo_image_surface_get_height(surface_) : 0;
}

bool Canvas::valid() const {
  return surface_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && cr_ &&
         cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

}  // namespace baker
