/*
 * Pairs one Mersenne Twister with a count of its draws, so seed and count together can rebuild its
 * position.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

namespace {
constexpr uint64_t kDefaultSeed = 20261223u;

std::mt19937_64& generator() {
  static std::mt19937_64 gen(kDefaultSeed);
  return gen;
}

Random::State& current() {
  static Random::State state{kDefaultSeed, 0};
  return state;
}
}  // namespace

void Random::seed(uint64_t seed) {
  generator().seed(seed);
  current() = State{seed, 0};
}

long Random::next() {
  ++current().draws;
  // Keeps the top 31 of 64 bits, which fit even a 32-bit long.
  return static_cast<long>(generator()() >> 33);
}

Random::State Random::state() {
  return current();
}

void Random::restore(const State& state) {
  seed(state.seed);
  // Matches the count because next() takes exactly one output per draw.
  generator().discard(state.draws);
  current().draws = state.draws;
}

long Random::below(long n) {
  return n > 0 ? next() % n : 0;
}

double Random::unit() {
  // The largest draw, 2^31 - 1, still gives less than 1.
  return static_cast<double>(next()) / 2147483648.0;
}

}  // namespace engine
