#pragma once

#include <vector>

#include "engine/backend/Backend.h"
#include "engine/scene/Node.h"

namespace engine {

// The ring the keyboard's focus draws around a button: a warm gold rim with a soft glow outside
// and a thin night-blue edge inside, so it reads over the sky and over gold buttons alike. Its
// rim keeps the same width in points however its button is scaled; its ends are round, as the
// game's discs and pills are.
class FocusRing : public Node {
 public:
  static FocusRing* create();

  // The rectangle to surround, in the parent's space.
  void surround(const Rect& rect);
  void draw(Backend& backend, const AffineTransform& nodeToWorld) override;

  // Triangles of a ring around `rect` (world points) with the given corner radius, `strength`
  // 0..1 fading it (the lighter rings around a bead's group).
  static void appendRing(const Rect& rect, float radius, float strength, std::vector<Vertex>& vertices,
                         std::vector<int>& indices);
  // The corner radius that suits a button of this size (half its shorter side, and the margin).
  static float radiusFor(const Size& size);
  // How far the rim sits outside the surrounded rectangle, in points.
  static constexpr float kMargin = 4;

 protected:
  FocusRing() = default;

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
