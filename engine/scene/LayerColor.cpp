/*
 * Fills the layer's content rectangle with one flat colour. Initialization splits the RGBA colour
 * into color_ and opacity_, and draw() joins them again using the displayed opacity, so later
 * changes to either show in the next drawing.
 */
#include "engine/scene/LayerColor.h"

#include "engine/backend/Backend.h"
#include "engine/core/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
  return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
  const Size win = Director::getInstance()->getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  LayerColor* layer = new LayerColor();
  if (layer->initWithColor(color, width, height)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

// Starts fully transparent at window size; draw() submits nothing while the displayed opacity is
// 0.
bool LayerColor::init() {
  return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
  const Size win = Director::getInstance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  color_ = Color3B(color.r, color.g, color.b);
  opacity_ = color.a;
  cascadeOpacity_ = false;
  // Comes after Layer::init(), which sets the window's size and would overwrite this one.
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Backend& backend, const AffineTransform& nodeToWorld) {
  const uint8_t alpha = getDisplayedOpacity();
  if (alpha == 0 || contentSize_.width <= 0 || contentSize_.height <= 0) return;
  const Color4B c(color_, alpha);
  const float w = contentSize_.width, h = contentSize_.height;
  // Each corner is transformed by itself, so a rotated or skewed layer keeps its shape.
  const Vec2 corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({w, 0}), nodeToWorld.apply({w, h}),
                           nodeToWorld.apply({0, h})};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = Vertex{corners[i].x, corners[i].y, c, 0, 0};
  // Two triangles share the diagonal from corner 0 to corner 2.
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  backend.drawTriangles(0, v, 4, kIndices, 6, BlendMode::Normal);
}

}  // namespace engine
