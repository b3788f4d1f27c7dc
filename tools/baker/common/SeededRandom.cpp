/*
 * Advances a 64-bit counter by a fixed step and scrambles it for each draw.
 */
#include "tools/baker/common/SeededRandom.h"

namespace baker {

uint64_t SeededRandom::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double SeededRandom::unit() {
  // Keeps 53 bits, a double's precision, so 1.0 is never reached.
  return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

uint32_t SeededRandom::below(uint32_t n) {
  return n == 0 ? 0 : static_cast<uint32_t>(next() % n);
}

}  // namespace baker
