#pragma once

#include <cstdint>

namespace engine {

// The one uniform generator of the whole game. Seeded once (from the command line in tests and
// bots), so a headless run is reproducible; every draw is a value modulo n.
class Random {
 public:
  static void seed(uint64_t seed);
  // A uniform non-negative 31-bit value, like lrand48().
  static long next();
  // next() % n for n > 0; 0 when n <= 0 (an empty range has no other answer).
  static long below(long n);
  // Uniform in [0, 1).
  static double unit();

  // Where the generator stands: its last seed and the draws made since, which together say
  // exactly what comes next (a replay takes the generator up again from there).
  struct State {
    uint64_t seed = 0;
    uint64_t draws = 0;
  };
  static State state();
  // Seeds with state.seed and skips state.draws draws.
  static void restore(const State& state);
};

}  // namespace engine
