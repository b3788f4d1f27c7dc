#pragma once

#include "tools/baker/sound/SoundBuffer.h"

namespace baker {

// The looped background music: a gentle night-sky tune of sixteen whole bars (pads, a bass line, a
// bell melody and twinkles). Every note is mixed circularly, so tails that run past the last bar
// ring on into the first one and the loop point has no seam.
class BackgroundTune {
 public:
  static constexpr double kBeatsPerMinute = 96.0;
  static constexpr int kBars = 16;

  static SoundBuffer render();
};

}  // namespace baker
