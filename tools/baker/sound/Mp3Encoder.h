#pragma once

#include <cstdint>
#include <vector>

#include "tools/baker/sound/SoundBuffer.h"

namespace baker {

// Encodes mono samples to a constant-bit-rate MP3 in memory with LAME. Fixed settings and no ID3
// tag, so the same samples always give the same bytes; the LAME info frame is written in front so
// gapless players can trim the encoder's delay (that keeps the music loop seamless).
class Mp3Encoder {
 public:
  // Returns an empty vector when LAME fails.
  static std::vector<uint8_t> encode(const SoundBuffer& sound, int kilobitsPerSecond);
};

}  // namespace baker
