#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target from its current opacity to fully transparent; reverses to FadeIn.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  ActionInterval* reverse() const override;
};

}  // namespace engine
