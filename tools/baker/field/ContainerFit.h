#pragma once

#include "tools/baker/field/ContainerCatalogue.h"

namespace baker {

// What a level may ask of a container: where balls can be dropped and from how high so that
// 60 balls of 73 points fit below the drop height. Measured by dropping them in Box2D.
struct ContainerFit {
  int dropMin = 0;       // smallest drop x (ball centre) clear of the walls
  int dropMax = 0;       // largest drop x
  int dropHeight = 580;  // a safe drop height for 60 balls (580 when they fit under the default)
  int settledTop = 0;    // highest ball centre after 60 balls came to rest
  int escaped = 0;       // balls that left the container (must be 0)

  static constexpr int kBalls = 60;
  static constexpr double kBallRadius = 36.5;  // a 73-point ball: more than the real 70
  static constexpr int kDefaultDropHeight = 580;

  // Throws std::runtime_error when the container leaks or cannot hold 60 balls under y = 760.
  static ContainerFit measure(const Container& container);
};

}  // namespace baker
