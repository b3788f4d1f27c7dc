#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; its opacity is the colour's alpha. Its opacity does not
// cascade to its children (a dimmed backdrop keeps its panel opaque).
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  bool initWithColor(const Color4B& color);
  bool initWithColor(const Color4B& color, float width, float height);

  void draw(Backend& backend, const AffineTransform& nodeToWorld) override;

 protected:
  LayerColor() = default;
};

}  // namespace engine
