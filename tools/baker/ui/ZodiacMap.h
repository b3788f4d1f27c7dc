#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace baker {

// The level map: 24 pictures of 640 x 960 stacked bottom to top ("map_01.png" at the bottom, so
// picture n covers content heights (n - 1) x 960 to n x 960) into one tall zodiac sky, with a
// winding trail that carries the 364 levels. Each star sign owns two pictures; everything is
// drawn in whole-map coordinates, so trail, stars and constellations run across the seams.
class ZodiacMap {
 public:
  static constexpr int kPictures = 24;
  static constexpr int kWidth = 640;
  static constexpr int kPictureHeight = 960;
  static constexpr int kLevels = 364;

  struct Point {
    double x, y;  // content points, y up from the map's bottom edge
  };

  ZodiacMap();

  // Where level `level` (1..364) sits: the centre of its star medallion.
  Point levelPoint(int level) const { return levels_[static_cast<size_t>(level - 1)]; }
  // "level x y" lines for the map layout.
  std::string levelPointsText() const;
  // Draws picture `number` (1..24) onto a 640 x 960 context.
  void drawPicture(cairo_t* cr, int number) const;

 private:
  static double trailX(double y);
  std::vector<Point> levels_;
};

}  // namespace baker
