/*
 * Picks the ship's place by trying a list of candidate centres: the preferred spot, then 96 ring
 * spots (4 rings of 24) sorted by distance from it. The scan ends at the first spot that covers
 * nothing and remembers the least covering one on the way. No state is kept between calls.
 */
#include "Classes/map/ShipBerth.h"

#include <algorithm>
#include <cmath>

namespace ShipBerth {

namespace {

// Other spots lie on rings around the star, every 15 degrees, tried nearest to the first spot
// (above the star, a little left, standing on its top) first.
constexpr float kRingStepDegrees = 15;
constexpr float kRings[] = {0.8f, 0.95f, 1.1f, 1.25f};  // of the mean of the star's and ship's sizes
constexpr float kPi = 3.14159265f;

float overlap(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  // Boxes that only touch count as 0.
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

engine::Vec2 place(const engine::Rect& star, const std::vector<engine::Rect>& others,
                   const engine::Size& ship, float mapWidth) {
  const engine::Vec2 centre(star.getMidX(), star.getMidY());
  const engine::Vec2 first(star.getMinX() + 0.4f * star.size.width, star.getMaxY() + 0.2f * ship.height);
  std::vector<engine::Vec2> spots{first};
  // An 80 by 80 star and a 100 by 60 ship give 80, so the rings lie at 64, 76, 88 and 100.
  const float reach = (star.size.width + star.size.height + ship.width + ship.height) / 4;
  for (float ring : kRings)
    for (float degrees = 0; degrees < 360; degrees += kRingStepDegrees) {
      const float a = degrees * kPi / 180;
      spots.push_back(centre + engine::Vec2(std::cos(a), std::sin(a)) * (ring * reach));
    }
  auto distance = [&](const engine::Vec2& p) {
    return (p.x - first.x) * (p.x - first.x) + (p.y - first.y) * (p.y - first.y);
  };
  // Sorting from the second element keeps the preferred spot first.
  std::stable_sort(spots.begin() + 1, spots.end(),
                   [&](const engine::Vec2& a, const engine::Vec2& b) { return distance(a) < distance(b); });
  engine::Vec2 best = first;
  float bestCover = -1;
  for (const engine::Vec2& spot : spots) {
    const engine::Rect box(spot.x - ship.width / 2, spot.y - ship.height / 2, ship.width, ship.height);
    // Only the sides are checked; if every spot fails, the preferred one is returned.
    if (box.getMinX() < 0 || box.getMaxX() > mapWidth) continue;
    float cover = 0;
    for (const engine::Rect& other : others) cover += overlap(box, other);
    if (cover == 0) return spot;
    // The strict comparison lets the nearer spot win a tie.
    if (bestCover < 0 || cover < bestCover) {
      bestCover = cover;
      best = spot;
    }
  }
  return best;
}

}  // namespace ShipBerth
