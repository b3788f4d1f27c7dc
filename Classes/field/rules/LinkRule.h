#pragma once

#include "engine/base/Geometry.h"

// Decides whether two balls may stand next to each other in a group or a chain, in one link mode
// (the armed prop id). Kept apart from the ball so the rule can be checked without a world.
class LinkRule {
 public:
  struct End {
    bool linkable = false;
    int colour = 100;
    engine::Vec2 position;
  };

  // Mode 0: same colour closer than 73 points; 2: same colour anywhere; 3: any colour closer
  // than 73 points; other modes link nothing. A ball passes against itself.
  static bool linked(const End& a, const End& b, int mode);
};
