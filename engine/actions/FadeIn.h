#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target from its current opacity to fully opaque; reverses to FadeOut.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  ActionInterval* reverse() const override;
};

}  // namespace engine
