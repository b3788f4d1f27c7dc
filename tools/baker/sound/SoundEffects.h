#pragma once

#include "tools/baker/sound/SoundBuffer.h"

namespace baker {

// The game's short effects, each synthesised from oscillators, envelopes and seeded noise.
namespace effects {

SoundBuffer crush();    // glassy crunch of starbeads breaking
SoundBuffer chain();    // bright rising blip as a bead joins the chain
SoundBuffer click();    // soft UI click
SoundBuffer bomb();     // low boom with a noise blast
SoundBuffer meteor();   // whoosh, then an impact
SoundBuffer flash();    // electric zap
SoundBuffer coin();     // two-note chime
SoundBuffer success();  // cheerful arpeggio jingle
SoundBuffer fail();     // descending sad jingle

}  // namespace effects
}  // namespace baker
