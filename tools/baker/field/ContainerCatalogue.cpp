/*
 * Builds the twelve container outlines as convex wall and floor polygons in field points. A
 * builder either starts from tub() and adds obstacles to it, or turns a left-hand centre line into
 * slabs with thickPolyline and reflects them across x = 320 through addMirrored(). Pieces are
 * allowed to overlap, and many reach a point or more into their neighbour so that no gap opens at
 * a joint. containerCatalogue() runs the builders in map order.
 */
#include "tools/baker/field/ContainerCatalogue.h"

#include <algorithm>

namespace baker {

namespace {

using namespace geometry;

constexpr double kWall = 18;  // side wall thickness
constexpr double W = kFieldWidth, H = kFieldHeight;

Pt mirror(Pt p) {
  return {W - p.x, p.y};
}
// Reflection reverses the winding, so the corners are put back into counter-clockwise order, which
// the inside test in ContainerFit depends on.
Polygon mirror(const Polygon& polygon) {
  Polygon out;
  for (Pt p : polygon) out.push_back(mirror(p));
  return counterClockwise(out);
}
void addMirrored(Container& c, const std::vector<Polygon>& left) {
  for (const Polygon& p : left) {
    c.walls.push_back(p);
    c.walls.push_back(mirror(p));
  }
}
void add(Container& c, const std::vector<Polygon>& pieces) {
  c.walls.insert(c.walls.end(), pieces.begin(), pieces.end());
}

Polygon triangle(Pt a, Pt b, Pt c) {
  return counterClockwise({a, b, c});
}

// Straight side walls from the floor to the top, a full floor and small rounded corners.
Container tub(const std::string& name, const std::string& look, double fillet = 48) {
  Container c{name, look, {}, {}};
  c.walls.push_back(rectangle(0, 0, kWall, H));
  c.walls.push_back(rectangle(W - kWall, 0, W, H));
  // The fillet is a straight 45 degree slope: 48 gives one from (66, 16) to (18, 64). Zero leaves
  // it out, for builders that fill the corners themselves.
  if (fillet > 0) {
    const Polygon corner =
        triangle({kWall, kFloorTop}, {kWall + fillet, kFloorTop}, {kWall, kFloorTop + fillet});
    c.walls.push_back(corner);
    c.walls.push_back(mirror(corner));
  }
  c.floor.push_back(rectangle(kWall, 0, W - kWall, kFloorTop));
  return c;
}

Container wideTub() {
  return tub("map_1", "wide tub");
}

Container bowl() {
  Container c{"map_2", "bowl", {}, {}};
  const double shoulder = 330;
  // The wall's centre line: down the side, then a quarter ellipse into a flat bottom.
  std::vector<Pt> left = {{kWall / 2, H}};
  // The radii are 221 and 323, so the arc starts on the side wall's centre line at x = 9 and ends
  // at y = 7. Half the wall thickness above that is 16, level with the floor.
  for (Pt p : arc({230, shoulder}, 230 - kWall / 2, shoulder - kFloorTop / 2 + 1, 180, 270, 7))
    left.push_back(p);
  addMirrored(c, thickPolyline(left, kWall));
  c.floor.push_back(rectangle(220, 0, W - 220, kFloorTop));
  return c;
}

Container funnel() {
  Container c{"map_3", "funnel", {}, {}};
  const std::vector<Pt> left = {{kWall / 2, H}, {kWall / 2, 440}, {170, kFloorTop / 2}};
  addMirrored(c, thickPolyline(left, kWall));
  c.floor.push_back(rectangle(160, 0, W - 160, kFloorTop));
  return c;
}

Container steps() {
  Container c = tub("map_4", "steps", 0);
  c.walls.push_back(rectangle(kWall - 1, 0, 100, 250));
  c.walls.push_back(rectangle(kWall - 1, 0, 180, 125));
  c.walls.push_back(rectangle(540, 0, W - kWall + 1, 310));
  c.walls.push_back(rectangle(460, 0, W - kWall + 1, 155));
  // Replaces the full-width floor from tub(), leaving only the gap between the two lowest steps.
  c.floor = {rectangle(180, 0, 460, kFloorTop)};
  return c;
}

Container pegs() {
  Container c = tub("map_5", "pegs");
  // The closest pegs are about 144 points apart, which leaves roughly 104 between their faces for
  // a 73-point ball.
  for (Pt p : std::vector<Pt>{{165, 250}, {320, 350}, {475, 250}, {240, 470}, {400, 470}})
    c.walls.push_back(octagon(p, 20));
  return c;
}

Container narrowNeck() {
  Container c{"map_6", "narrow neck", {}, {}};
  // A wide chamber at the bottom, a neck of 240 points and a funnel above it.
  const std::vector<Pt> left = {{kWall / 2, kFloorTop / 2}, {kWall / 2, 390}, {180, 460}, {180, 490},
                                {kWall / 2, 570},           {kWall / 2, H}};
  addMirrored(c, thickPolyline(left, kWall));
  c.floor.push_back(rectangle(kWall, 0, W - kWall, kFloorTop));
  return c;
}

Container ramp() {
  Container c = tub("map_7", "ramp", 0);
  c.walls.push_back(triangle({kWall - 1, kFloorTop - 1}, {430, kFloorTop - 1}, {kWall - 1, 175}));
  c.walls.push_back(triangle({W - kWall + 1, kFloorTop - 1}, {W - kWall + 1, 60}, {W - 60, kFloorTop - 1}));
  return c;
}

Container twinBins() {
  Container c = tub("map_8", "twin bins");
  c.walls.push_back(rectangle(309, kFloorTop - 1, 331, 230));
  // The cap's radius is half the post's width, so the divider has no flat top for a ball to rest
  // on.
  c.walls.push_back(octagon({320, 230}, 11));
  return c;
}

Container shelves() {
  Container c = tub("map_9", "shelves");
  add(c, thickPolyline({{kWall / 2, 440}, {165, 400}}, 16));
  c.walls.push_back(octagon({165, 400}, 8));
  // Not a mirror image: this shelf sits 170 points lower than the left one.
  const std::vector<Polygon> right = thickPolyline({{W - kWall / 2, 270}, {W - 165, 230}}, 16);
  add(c, right);
  c.walls.push_back(octagon({W - 165, 230}, 8));
  return c;
}

Container valleys() {
  Container c = tub("map_10", "double valley", 90);
  c.walls.push_back(triangle({225, kFloorTop - 1}, {415, kFloorTop - 1}, {320, 135}));
  c.walls.push_back(octagon({320, 128}, 13));
  return c;
}

Container pachinko() {
  Container c = tub("map_11", "diamond pins");
  // The tightest passage is beside the side walls: 125 - 17 - 18 = 90 points.
  const double r = 17;
  for (Pt p :
       std::vector<Pt>{{125, 220}, {320, 220}, {515, 220}, {222, 370}, {418, 370}, {125, 520}, {515, 520}})
    c.walls.push_back(counterClockwise({{p.x, p.y - r}, {p.x + r, p.y}, {p.x, p.y + r}, {p.x - r, p.y}}));
  return c;
}

Container chamfered() {
  Container c{"map_12", "leaning tub", {}, {}};
  const std::vector<Pt> left = {{kWall / 2, H}, {kWall / 2, 620}, {56, 170}, {190, kFloorTop / 2}};
  addMirrored(c, thickPolyline(left, kWall));
  c.floor.push_back(rectangle(180, 0, W - 180, kFloorTop));
  return c;
}

}  // namespace

// Keep map_1 first, because bakeContainers() paints map_1_foot.png from the front entry.
std::vector<Container> containerCatalogue() {
  return {wideTub(), bowl(),     funnel(),  steps(),   pegs(),     narrowNeck(),
          ramp(),    twinBins(), shelves(), valleys(), pachinko(), chamfered()};
}

}  // namespace baker
