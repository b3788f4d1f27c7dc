/*
 * Drops 60 balls into a container in a Box2D world and turns the resting pile into the drop range
 * and drop height a level may use. measure() finds the free width near the rim, builds static
 * walls from the catalogue's polygons, steps the world until the balls sleep or the frames run
 * out, and then reads the ball centres. freeSpan() serves twice, first for the spawn range and
 * then at the final drop height.
 */
#include "tools/baker/field/ContainerFit.h"

#include "tools/baker/common/SeededRandom.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace baker {

namespace {

constexpr double kPtm = 128.0;

// Tests q against each edge in turn; a negative cross product puts it on the outer side. This
// holds only for convex, counter-clockwise polygons, and a point on an edge counts as inside.
bool inside(const Polygon& p, Pt q) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    if ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x) < 0) return false;
  }
  return true;
}

bool blocked(const Container& c, double x, double y) {
  for (const auto* set : {&c.walls, &c.floor})
    for (const Polygon& p : *set)
      if (inside(p, {x, y})) return true;
  return false;
}

// The free stretch around the middle at height y, narrowed so a ball of the test radius
// (checked over its own height) clears the walls.
void freeSpan(const Container& c, double y, int& low, int& high) {
  const double r = ContainerFit::kBallRadius;
  auto clear = [&](double x) {
    for (double dy = -r; dy <= r; dy += r / 4)
      if (blocked(c, x, y + dy)) return false;
    return true;
  };
  // Walks outwards from x = 320 in steps of one point. In the plain tub the left walk stops at 19,
  // so low = ceil(19 + 36.5 + 2) = 58. If the middle is blocked at once, low ends up above high.
  double left = kFieldWidth / 2, right = kFieldWidth / 2;
  while (left > 0 && clear(left - 1)) left -= 1;
  while (right < kFieldWidth && clear(right + 1)) right += 1;
  low = static_cast<int>(std::ceil(left + r + 2));
  high = static_cast<int>(std::floor(right - r - 2));
}

void addPolygons(b2Body* body, const std::vector<Polygon>& polygons) {
  for (const Polygon& p : polygons) {
    // A piece may have at most b2_maxPolygonVertices corners, which is the size of this array.
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < p.size(); ++i) vertices[i].Set(float(p[i].x / kPtm), float(p[i].y / kPtm));
    b2PolygonShape shape;
    shape.Set(vertices, static_cast<int32>(p.size()));
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = 0.3f;
    def.restitution = 0.1f;
    body->CreateFixture(&def);
  }
}

}  // namespace

ContainerFit ContainerFit::measure(const Container& container) {
  ContainerFit fit;
  const double spawnY = kFieldHeight - kBallRadius - 4;
  int spawnMin = 0, spawnMax = 0;
  freeSpan(container, spawnY, spawnMin, spawnMax);
  if (spawnMax <= spawnMin) throw std::runtime_error(container.name + ": no room to drop balls at the top");

  b2World world(b2Vec2(0, -10));
  b2BodyDef wallDef;
  b2Body* walls = world.CreateBody(&wallDef);
  addPolygons(walls, container.walls);
  addPolygons(walls, container.floor);

  b2CircleShape ball;
  ball.m_radius = float(kBallRadius / kPtm);
  b2FixtureDef ballFixture;
  ballFixture.shape = &ball;
  ballFixture.density = 1.0f;
  ballFixture.friction = 0.3f;
  ballFixture.restitution = 0.1f;

  // The seed depends only on the name, so a container gets the same drops on each run.
  SeededRandom random(0x5eed0000u + container.name.size() * 131u +
                      static_cast<uint64_t>(container.name.back()));
  std::vector<b2Body*> balls;
  // One ball every 8 frames takes 480 frames, and 1800 more give the pile 30 simulated seconds to
  // settle.
  for (int frame = 0; frame < kBalls * 8 + 1800; ++frame) {
    if (frame % 8 == 0 && static_cast<int>(balls.size()) < kBalls) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(float(random.range(spawnMin, spawnMax) / kPtm), float(spawnY / kPtm));
      balls.push_back(world.CreateBody(&def));
      balls.back()->CreateFixture(&ballFixture);
    }
    world.Step(1.0f / 60.0f, 10, 10);
    if (static_cast<int>(balls.size()) == kBalls && frame % 60 == 0 &&
        std::none_of(balls.begin(), balls.end(), [](b2Body* b) { return b->IsAwake(); }))
      break;
  }

  double top = 0;
  for (b2Body* b : balls) {
    const b2Vec2 p = b->GetPosition();
    const double x = p.x * kPtm, y = p.y * kPtm;
    if (x < 0 || x > kFieldWidth || y < 0) ++fit.escaped;
    top = std::max(top, y);
  }
  // A highest centre of 561.2 is stored as 562; adding the radius gives 597.7, which rounds up to
  // a drop height of 600.
  fit.settledTop = static_cast<int>(std::ceil(top));
  // The whole pile (ball tops included) must lie under the drop height; tens for the level file.
  fit.dropHeight = std::max(kDefaultDropHeight, static_cast<int>(std::ceil((top + kBallRadius) / 10) * 10));
  freeSpan(container, fit.dropHeight, fit.dropMin, fit.dropMax);
  if (fit.escaped > 0) throw std::runtime_error(container.name + ": balls escape the container");
  if (fit.dropHeight > 760)
    throw std::runtime_error(container.name + ": 60 balls do not fit (pile top " +
                             std::to_string(fit.settledTop) + ")");
  return fit;
}

}  // namespace baker
