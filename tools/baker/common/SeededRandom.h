#pragma once

#include <cstdint>

namespace baker {

// A fixed-seed generator (splitmix64) so every bake draws the same "random" sparkles.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}

  uint64_t next();
  // Uniform in [0, 1).
  double unit();
  // Uniform in [low, high).
  double range(double low, double high) { return low + (high - low) * unit(); }
  // 0 .. n-1; 0 when n is 0.
  uint32_t below(uint32_t n);

 private:
  uint64_t state_;
};

}  // namespace baker
