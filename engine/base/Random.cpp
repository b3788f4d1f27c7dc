/*
 * Draws its values from one shared generator, built on first use with a fixed seed, so runs that
 * never call seed() repeat too.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 gen(20261223u);
  return gen;
}
}  // namespace

void Random::seed(uint64_t seed) {
  generator().seed(seed);
}

long Random::next() {
  // Dropping 33 of 64 bits leaves 31, which fits even a 32-bit long.
  return static_cast<long>(generator()() >> 33);
}

long Random::below(long n) {
  return n > 0 ? next() % n : 0;
}

double Random::unit() {
  return static_cast<double>(next()) / 2147483648.0;
}

}  // namespace engine
