#pragma once

#include "engine/base/Color.h"

namespace engine {
class LabelTTF;
}

// The label looks the panels share: the standard drop shadow, the store's smaller one and the
// highlight colour of share texts and level items. Null labels are skipped (unbound members).
class LabelStyle {
 public:
  static constexpr float kShadowOpacity = 125;
  static constexpr float kShadowBlur = 5;
  static constexpr engine::Color3B kHighlightColor{154, 27, 25};

  // Offset (3, -3), opacity 125, blur 5, drawn at once.
  static void applyStandardShadow(engine::LabelTTF* label);
  // Offset (2, -2), the same opacity and blur.
  static void applyStoreShadow(engine::LabelTTF* label);
  static void applyShadow(engine::LabelTTF* label, float dx, float dy);
};
