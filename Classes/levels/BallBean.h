#pragma once

#include "Classes/shell/GameConstants.h"
#include "engine/base/Ref.h"

// One pre-placed ball or goods item of a level, as the level file gives it.
class BallBean : public engine::Ref {
 public:
  BallBean() = default;
  BallBean(float x_, float y_, int ballType_, int colorType_)
      : x(x_), y(y_), ballType(ballType_), colorType(colorType_) {}
  // An autoreleased bean.
  static BallBean* create(float x, float y, int ballType, int colorType);

  float x = 0;  // position in the container, points
  float y = 0;
  int ballType = 0;
  int colorType = kColorNone;  // 100 when the file gives no colour
};
