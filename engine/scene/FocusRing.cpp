#include "engine/scene/FocusRing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One contour of the ring: how far out from the rim's line it lies, and its colour there. The
// triangles between neighbouring contours blend the colours, which also smooths the edges.
struct Contour {
  float offset;
  Color4B color;
};
constexpr Contour kContours[] = {
    {-5.0f, Color4B(24, 30, 64, 0)},      {-3.2f, Color4B(24, 30, 64, 170)},
    {-1.8f, Color4B(255, 240, 190, 255)}, {1.4f, Color4B(255, 214, 110, 255)},
    {2.8f, Color4B(250, 188, 72, 150)},   {11.0f, Color4B(250, 176, 60, 0)},
};
constexpr int kContourCount = static_cast<int>(sizeof(kContours) / sizeof(kContours[0]));
constexpr int kArcSteps = 10;  // segments per rounded corner
constexpr float kPi = 3.14159265358979f;

}  // namespace

FocusRing* FocusRing::create() {
  auto* ring = new FocusRing();
  if (!ring->init()) {
    delete ring;
    return nullptr;
  }
  ring->autorelease();
  return ring;
}

void FocusRing::surround(const Rect& rect) {
  setAnchorPoint(Vec2::zero());
  setPosition(rect.origin);
  setContentSize(rect.size);
}

float FocusRing::radiusFor(const Size& size) {
  // The game's buttons are discs and pills: the ring follows their ends.
  const float shorter = std::min(size.width, size.height);
  return shorter <= 0 ? 0 : shorter / 2 + kMargin;
}

void FocusRing::appendRing(const Rect& rect, float radius, float strength, std::vector<Vertex>& vertices,
                           std::vector<int>& indices) {
  const float r = std::clamp(radius, 0.0f, std::min(rect.size.width, rect.size.height) / 2);
  // Corner centres, counter-clockwise from the bottom right, each with its quarter of the arc.
  const Vec2 centres[4] = {{rect.getMaxX() - r, rect.getMinY() + r},
                           {rect.getMaxX() - r, rect.getMaxY() - r},
                           {rect.getMinX() + r, rect.getMaxY() - r},
                           {rect.getMinX() + r, rect.getMinY() + r}};
  const int perContour = 4 * (kArcSteps + 1);
  const int first = static_cast<int>(vertices.size());
  for (const Contour& contour : kContours) {
    const float reach = std::max(0.0f, r + contour.offset);
    Color4B color = contour.color;
    color.a = static_cast<uint8_t>(std::lround(color.a * std::clamp(strength, 0.0f, 1.0f)));
    for (int corner = 0; corner < 4; ++corner) {
      for (int step = 0; step <= kArcSteps; ++step) {
        const float angle = (-90.0f + 90.0f * corner + 90.0f * step / kArcSteps) * kPi / 180;
        const float dx = std::cos(angle), dy = std::sin(angle);
        Vec2 p = centres[corner] + Vec2(dx * reach, dy * reach);
        // A square corner moves each contour along its diagonal instead.
        if (r <= 0)
          p = centres[corner] +
              Vec2(dx >= 0 ? contour.offset : -contour.offset, dy >= 0 ? contour.offset : -contour.offset);
        vertices.push_back(Vertex{p.x, p.y, color, 0, 0});
      }
    }
  }
  for (int c = 0; c + 1 < kContourCount; ++c) {
    const int inner = first + c * perContour, outer = inner + perContour;
    for (int i = 0; i < perContour; ++i) {
      const int j = (i + 1) % perContour;
      indices.insert(indices.end(), {inner + i, outer + i, outer + j, inner + i, outer + j, inner + j});
    }
  }
}

void FocusRing::draw(Backend& backend, const AffineTransform& nodeToWorld) {
  const Size& size = getContentSize();
  if (size.width <= 0 || size.height <= 0) return;
  // The rim's width stays in points: the surrounded rectangle is measured in the world.
  const Rect world = nodeToWorld.applyToRect(Rect(0, 0, size.width, size.height));
  const Rect around(world.getMinX() - kMargin, world.getMinY() - kMargin, world.size.width + 2 * kMargin,
                    world.size.height + 2 * kMargin);
  vertices_.clear();
  indices_.clear();
  appendRing(around, radiusFor(world.size), getDisplayedOpacity() / 255.0f, vertices_, indices_);
  backend.drawTriangles(0, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()), BlendMode::Normal);
}

}  // namespace engine
