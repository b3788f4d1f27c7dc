#pragma once

#include "tools/baker/field/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace baker {

// Paints a container's pieces as a glass-and-gold vessel: a bevelled gold rim along the outline
// of the pieces' union, lit glass inside with a soft glow off the rim, the floor as a gold base.
// Every painted pixel lies inside the pieces (nothing spills onto the open field), and seams where
// pieces overlap stay invisible, because the shading follows the distance to the union's edge.
class VesselPainter {
 public:
  // Pieces are in the user space of `cr` (field points through its current matrix); `cr` must
  // target an ARGB32 image surface.
  VesselPainter(const std::vector<Polygon>& walls, const std::vector<Polygon>& floor, uint64_t seed)
      : walls_(walls), floor_(floor), seed_(seed) {}
  void paint(cairo_t* cr) const;

 private:
  std::vector<Polygon> walls_;
  std::vector<Polygon> floor_;
  uint64_t seed_;
};

}  // namespace baker
