/*
 * Works out where balls may stand in each container by testing a 10-point grid against the wall
 * and floor polygons. Clear grid points are then flooded from the top middle, so closed pockets
 * drop out, and the reached ones are stored in a fixed order. All containers are measured on the
 * first request and the table is shared from then on.
 */
#include "tools/designer/ContainerSlots.h"

#include <algorithm>
#include <cmath>

#include "tools/baker/field/ContainerCatalogue.h"
#include "tools/baker/field/ContainerFit.h"

namespace designer {

namespace {

constexpr int kStep = 10;
// A ball is 70 points across; a little more keeps a placed ball off the wall.
constexpr double kRadius = 38;
// Drops stay off the side walls, where a pile leans.
constexpr int kDropMin = 150, kDropMax = 490;

// Holds for convex polygons whose corners run anticlockwise with y up: the point must not lie to
// the right of any edge. A point on an edge counts as inside.
bool insidePolygon(const baker::Polygon& p, double x, double y) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const baker::Pt a = p[i], b = p[(i + 1) % p.size()];
    if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0) return false;
  }
  return true;
}

// Tests 16 points on the rim, 22.5 degrees apart, and as the 17th the centre. There is no upper
// limit, so a ball may stand above the container.
bool clear(const baker::Container& c, double x, double y) {
  if (x - kRadius < 0 || x + kRadius > baker::kFieldWidth || y - kRadius < 0) return false;
  for (int k = 0; k <= 16; ++k) {
    const double a = k * 2 * M_PI / 16;
    const double px = k == 16 ? x : x + kRadius * std::cos(a), py = k == 16 ? y : y + kRadius * std::sin(a);
    for (const auto* set : {&c.walls, &c.floor}) {
      for (const auto& poly : *set) {
        if (insidePolygon(poly, px, py)) return false;
      }
    }
  }
  return true;
}

ContainerRoom measure(const baker::Container& c) {
  ContainerRoom room;
  const baker::ContainerFit fit = baker::ContainerFit::measure(c);
  // The tighter limit wins on each side: a fitted minimum of 120 becomes 150, one of 200 stays.
  room.dropMin = std::max(fit.dropMin, kDropMin);
  room.dropMax = std::min(fit.dropMax, kDropMax);
  room.dropHeight = fit.dropHeight;
  const int nx = static_cast<int>(baker::kFieldWidth) / kStep + 1;
  // 79 rows, for heights 0 to 780.
  const int ny = 780 / kStep + 1;
  std::vector<int> state(nx * ny, 0);  // 0 unknown, 1 clear, 2 blocked
  auto at = [&](int i, int j) -> int& { return state[j * nx + i]; };
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) at(i, j) = clear(c, i * kStep, j * kStep) ? 1 : 2;
  }
  // Flood from the top middle: what a falling ball can reach.
  std::vector<std::pair<int, int>> todo{{nx / 2, ny - 1}};
  std::vector<bool> seen(nx * ny, false);
  while (!todo.empty()) {
    auto [i, j] = todo.back();
    todo.pop_back();
    // The bounds come first so that the lookups stay in range. A cell can be pushed by several
    // neighbours, but seen lets it through once. If the starting cell is blocked, the room stays
    // empty.
    if (i < 0 || j < 0 || i >= nx || j >= ny || seen[j * nx + i] || at(i, j) != 1) continue;
    seen[j * nx + i] = true;
    room.inside.push_back({i * kStep, j * kStep});
    todo.push_back({i + 1, j});
    todo.push_back({i - 1, j});
    todo.push_back({i, j + 1});
    todo.push_back({i, j - 1});
  }
  // Bottom row first, left to right, so that picking a point by index does not depend on the order
  // of the flood.
  std::sort(room.inside.begin(), room.inside.end(),
            [](const ContainerRoom::Point& a, const ContainerRoom::Point& b) {
              return a.y != b.y ? a.y < b.y : a.x < b.x;
            });
  return room;
}

}  // namespace

// Compares exactly, so a point off the 10-point grid is never contained.
bool ContainerRoom::contains(int x, int y) const {
  return std::any_of(inside.begin(), inside.end(), [x, y](const Point& p) { return p.x == x && p.y == y; });
}

const std::map<std::string, ContainerRoom>& containerRooms() {
  static const std::map<std::string, ContainerRoom> rooms = [] {
    std::map<std::string, ContainerRoom> out;
    for (const baker::Container& c : baker::containerCatalogue()) out[c.name] = measure(c);
    return out;
  }();
  return rooms;
}

}  // namespace designer
