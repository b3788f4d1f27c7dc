#pragma once

#include <cairo.h>

namespace baker {

// An ARGB32 Cairo image surface with its drawing context; owns both.
class Canvas {
 public:
  Canvas(int width, int height);
  // Takes over an existing image surface (for pictures loaded back from PNG).
  explicit Canvas(cairo_surface_t* adopted);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const;
  int height() const;
  bool valid() const;

 private:
  void reset();
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace baker
